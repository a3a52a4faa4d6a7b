// The data directory's lock: flock on its lock file, the holder's process number inside.
#include "engine/prefs/DataDirectoryLock.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStoreError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace Engine {

namespace {

// The holder's process number as it wrote it, or nothing when it has not written it yet.
std::string HolderOf(int descriptor) {
    char text[32] = {};
    const ssize_t length = pread(descriptor, text, sizeof text - 1, 0);
    // A failed pread returns -1, which must not turn into a huge size_t, so a failed or empty read
    // gives an empty holder.
    std::string holder(text, length > 0 ? static_cast<size_t>(length) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    // Anything but digits is dropped: "4321\n" gives "4321", while garbled text gives an empty
    // string, which the constructor words as "another process".
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / LOCK_FILE;
    // There is no O_TRUNC, since the file may carry a running holder's number that HolderOf still
    // has to read. O_CLOEXEC keeps a program started through exec from inheriting the descriptor,
    // and the lock with it.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Debug::LogWarning("The data directory {0} is not locked against a second copy of the game: {1} cannot be made ({2})",
                          directory, file, std::strerror(errno));
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because HolderOf and close may both overwrite errno.
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? HolderOf(descriptor) : std::string();
        // Closed by hand: _descriptor is not set yet, and a constructor that throws never runs the
        // destructor.
        close(descriptor);
        if (error != EWOULDBLOCK) {
            Debug::LogWarning("The data directory {0} is not locked against a second copy of the game: {1}", directory,
                              std::strerror(error));
            return;
        }
        const std::string process = holder.empty() ? "another process" : "process " + holder;
        throw PrefsStoreError(
            fmt::format("the data directory {} is in use by another copy of hexclash ({}); one game at a time can "
                        "keep its progress there",
                        directory, process),
            fmt::format("the game is already open ({})", process));
    }
    _descriptor = descriptor;
    WriteOwnProcessNumber();
}

void DataDirectoryLock::WriteOwnProcessNumber() const {
    const std::string text = fmt::format("{}\n", getpid());
    // Emptied first, or a shorter number would leave old digits behind: "789\n" over "123456\n"
    // would read "789\n56\n", which HolderOf rejects. A failure is only logged, as the lock holds
    // without the number.
    if (ftruncate(_descriptor, 0) != 0 || pwrite(_descriptor, text.data(), text.size(), 0) < 0)
        Debug::LogWarning("The data directory's lock cannot record this process's number: {0}", std::strerror(errno));
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_descriptor >= 0) close(_descriptor);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    // Without this check, self-assignment would close the descriptor and then keep its stale
    // number.
    if (this != &other) {
        if (_descriptor >= 0) close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

}  // namespace Engine
