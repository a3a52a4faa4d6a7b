// The preference store opened from arbitrary bytes, as a damaged or foreign file in the data
// directory would be: it must open (moving what it cannot use aside) or refuse with an error,
// then read, write and save as the game does, never crash.
#include "FuzzRun.h"
#include "StoreSession.h"

#include "engine/prefs/SqlitePrefsStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// A folder of this process's own, emptied before each input so files moved aside do not pile up,
// and removed when the fuzzer ends.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() / ("hexclash_prefs_fuzz_" + std::to_string(getpid()))) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Emptied() const {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        return _path;
    }

private:
    std::filesystem::path _path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The store's warnings (a file moved aside, a value of the other type) go to the fuzzer's
    // World, not to standard error: one line per input made gigabytes of log an hour.
    Fuzz::FuzzRun::QuietWorld();
    static const ScratchFolder folder;
    const std::filesystem::path file = folder.Emptied() / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        Engine::SqlitePrefsStore store(file);
        Fuzz::StoreSession::Play(store);
    } catch (const std::runtime_error&) {
        // Refused with a message: the right answer for a file it must not touch.
    }
    return 0;
}
