// The temporary file is written through a descriptor of our own rather than a file stream, so that
// the first failed write, the sync and the close each come back with the system's reason: a file
// stream only says that something failed, and a library writer may not even say that.
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <streambuf>
#include <system_error>

namespace Engine {

namespace {

constexpr int MAX_NAME_ATTEMPTS = 100;

std::string Reason(int error) { return std::strerror(error); }

// A name no other writer is using, tried again with the next attempt when one is taken.
std::string UniqueSuffix(int attempt) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::to_string(::getpid()) + "-" + std::to_string((now + attempt) & 0xffffff);
}

}  // namespace

// A buffered stream over the temporary file's descriptor that keeps the first write error.
class AtomicFile::Descriptor : public std::streambuf {
public:
    explicit Descriptor(int fd) : _fd(fd) { setp(_buffer.data(), _buffer.data() + _buffer.size()); }
    ~Descriptor() override { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Fd() const { return _fd; }
    // The errno of the first write that failed, or 0.
    int WriteError() const { return _error; }

    // Writes out what is buffered; false once any write has failed.
    bool Drain() {
        const char* next = pbase();
        while (_error == 0 && next < pptr()) {
            const ssize_t written = ::write(_fd, next, static_cast<size_t>(pptr() - next));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0)
                _error = written < 0 ? errno : EIO;
            else
                next += written;
        }
        setp(_buffer.data(), _buffer.data() + _buffer.size());
        return _error == 0;
    }

    // Each returns the errno of a failure, or 0.
    int SyncToDisk() const { return ::fsync(_fd) == 0 ? 0 : errno; }
    int Close() {
        if (_fd < 0) return 0;
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    int _fd;
    int _error = 0;
    std::array<char, 1 << 16> _buffer{};
};

AtomicFile::AtomicFile(const std::filesystem::path& target) : _target(Resolve(target)) {
    if (const std::string refusal = RefusalOf(target); !refusal.empty()) throw Error(refusal);
    const std::filesystem::path folder = _target.parent_path();
    for (int attempt = 0;; ++attempt) {
        _temporary = folder / ("." + _target.filename().string() + "." + UniqueSuffix(attempt) + ".partial");
        const int fd = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            _file = std::make_unique<Descriptor>(fd);
            break;
        }
        if (errno != EEXIST || attempt == MAX_NAME_ATTEMPTS) {
            const int error = errno;
            _temporary.clear();
            throw Error("cannot create a file in " + folder.string() + ": " + Reason(error));
        }
    }
    // A replaced file keeps who may read it; should that fail, the new file has the usual rights.
    struct stat existing {};
    if (::stat(_target.c_str(), &existing) == 0) (void)::fchmod(_file->Fd(), existing.st_mode & 07777);
    _stream = std::make_unique<std::ostream>(_file.get());
}

AtomicFile::~AtomicFile() { Discard(); }

std::ostream& AtomicFile::Stream() { return *_stream; }

void AtomicFile::Commit() {
    _stream->flush();
    if (!_file->Drain()) Fail(Reason(_file->WriteError()));
    if (!*_stream) Fail("a write failed");
    if (const int error = _file->SyncToDisk()) Fail(Reason(error));
    if (const int error = _file->Close()) Fail(Reason(error));
    // Checked again: something else may have taken the target's place while the file was written.
    if (const std::string refusal = RefusalOf(_target); !refusal.empty()) Fail(refusal);
    if (::rename(_temporary.c_str(), _target.c_str()) != 0) Fail(Reason(errno));
    _temporary.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot be synced (some
    // file systems refuse) still holds the renamed file.
    const int folder = ::open(_target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
}

std::filesystem::path AtomicFile::Resolve(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    if (error) resolved = std::filesystem::absolute(target, error);
    return error ? target : resolved;
}

std::string AtomicFile::RefusalOf(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return "";
    if (S_ISDIR(status.st_mode)) return "is a directory";
    return S_ISREG(status.st_mode) ? "" : "is not a regular file";
}

void AtomicFile::Fail(const std::string& reason) {
    Discard();
    throw Error(reason);
}

void AtomicFile::Discard() {
    if (_file) _file->Close();
    if (!_temporary.empty()) ::unlink(_temporary.c_str());
    _temporary.clear();
}

}  // namespace Engine
