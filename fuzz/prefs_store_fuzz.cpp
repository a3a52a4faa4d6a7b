// The preference store opened from arbitrary bytes, as a damaged or foreign file in the data
// directory would be: it must open (moving what it cannot use aside) or refuse with an error,
// then read, write and delete as the game does, never crash.
#include "engine/prefs/SqlitePrefsStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A folder of this process's own, emptied before each input, so files moved aside do not pile up.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hexclash_prefs_fuzz_" + std::to_string(getpid()));
    return folder;
}

// Keys the game's progress uses (the seed store holds them), read as both kinds of value.
void UseTheStore(Engine::PrefsStore& store) {
    for (const char* key : {"NextSceneName", "PlayerBank"}) {
        (void)store.HasKey(key);
        (void)store.GetInt(key);
        (void)store.GetString(key);
    }
    store.SetInt("NextSceneName", 3);
    store.SetString("AnalyticsData", "{}");
    (void)store.GetInt("NextSceneName");
    store.DeleteKey("AnalyticsData");
    store.Save();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const std::filesystem::path file = Folder() / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        Engine::SqlitePrefsStore store(file);
        UseTheStore(store);
    } catch (const std::runtime_error&) {
        // Refused with a message: the right answer for a file it must not touch.
    }
    return 0;
}
