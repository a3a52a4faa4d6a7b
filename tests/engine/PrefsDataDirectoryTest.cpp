// The game's data directory from the environment, and its creation.
#include "engine/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied into _old before the variable changes, because setenv and unsetenv
    // may invalidate the pointer getenv returned. A null value unsets the variable, which is not
    // the same as setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    // Empty means the variable did not exist before, so the destructor unsets it.
    std::optional<std::string> _old;
};

}  // namespace

TEST(DataDirectoryTest, DefaultPathFollowsTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    };
    // A relative XDG_DATA_HOME is ignored: "relative/dir" with home "/home/u" gives
    // "/home/u/.local/share/hexclash". With neither variable set there is no path at all.
    const Case cases[] = {
        {"/data", "/home/u", fs::path("/data/hexclash")},
        {nullptr, "/home/u", fs::path("/home/u/.local/share/hexclash")},
        {"", "/home/u", fs::path("/home/u/.local/share/hexclash")},
        {"relative/dir", "/home/u", fs::path("/home/u/.local/share/hexclash")},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both guards end with each iteration, so no case sees the values of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Engine::DataDirectory::DefaultPath(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(DataDirectoryTest, CreateMakesNestedDirectoriesAndNamesFailures) {
    // The process id keeps test processes running side by side out of each other's directories.
    const fs::path root = fs::temp_directory_path() / ("hexclash-dir-" + std::to_string(getpid()));
    EXPECT_EQ(Engine::DataDirectory::Create(root / "a" / "b"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_EQ(Engine::DataDirectory::Create(root / "a" / "b"), std::nullopt);  // already there

    std::ofstream(root / "file") << "x";
    // A regular file already has this name, so no directory can be made there and the returned
    // text must contain the path.
    auto error = Engine::DataDirectory::Create(root / "file");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find((root / "file").string()), std::string::npos) << *error;
    fs::remove_all(root);
}
