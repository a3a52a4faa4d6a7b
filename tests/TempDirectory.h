#pragma once
// A fresh, uniquely named directory under the system's temporary folder, removed with all it holds
// when the object goes. ctest runs every test as a process of its own, in parallel, and several
// build trees may run their suites at the same time, so no test may use a fixed temporary path.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Testing {

class TempDirectory {
public:
    explicit TempDirectory(const std::string& prefix = "hexclash") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory " + pattern);
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
