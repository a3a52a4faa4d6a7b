#pragma once
// One game at a time on a data directory. Two programs on one store would each read the values at
// start and write back their own stale copies (one win's coins gone, the saved level whichever
// wrote last), so the first to open the directory holds an exclusive lock on its "hexclash.lock"
// file for as long as it plays, with its process number written inside for the second to name.
// The lock is the system's (flock): a program that is killed lets go of it at once, and a lock
// file left behind holds nothing.
//
// A directory where the lock file cannot be made (read-only, say) is not refused: nothing can be
// saved there either, and the store says so when it tries; one log line says the directory is
// not locked.
#include <filesystem>

namespace Engine {

class DataDirectoryLock {
public:
    static constexpr const char* LOCK_FILE = "hexclash.lock";

    // Takes the lock on `directory` (which must exist). Throws PrefsStoreError naming the
    // directory and the process that holds it when another program does.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool Held() const { return _descriptor >= 0; }

private:
    void WriteOwnProcessNumber() const;

    int _descriptor = -1;
};

}  // namespace Engine
