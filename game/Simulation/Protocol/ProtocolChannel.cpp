// Lines over two descriptors with poll(2): a wait that honours its wall-time limit whatever the
// program writes, and a buffer that never grows past one line's limit.
#include "Simulation/Protocol/ProtocolChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace Simulation {
namespace {

constexpr size_t READ_CHUNK = 4096;

using Clock = std::chrono::steady_clock;

// A negative time counts as zero. The steady clock keeps the limit true even when the system's
// time is changed.
Clock::time_point Deadline(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

long long MillisecondsLeft(Clock::time_point deadline) {
    // Parts of a millisecond are cut off, so less than one left already counts as time out.
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

}  // namespace

ProtocolChannel::ProtocolChannel(int readFd, int writeFd, bool owns)
    : _readFd(readFd), _writeFd(writeFd), _owns(owns), _writeFlags(::fcntl(writeFd, F_GETFL)) {
    // If the flags could not be read, _writeFlags is negative and they are neither changed here
    // nor put back later.
    if (_writeFlags >= 0) ::fcntl(_writeFd, F_SETFL, _writeFlags | O_NONBLOCK);
}

ProtocolChannel::~ProtocolChannel() {
    CloseInput();
    if (_owns && _readFd >= 0) ::close(_readFd);
}

bool ProtocolChannel::Fill() {
    // One successful read per call, of at most READ_CHUNK bytes. The read may block when nothing
    // is waiting, so both callers poll first.
    char chunk[READ_CHUNK];
    for (;;) {
        const ssize_t got = ::read(_readFd, chunk, sizeof chunk);
        if (got > 0) {
            _buffer.append(chunk, static_cast<size_t>(got));
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        _ended = true;  // the end of its output, or an output that can no longer be read
        return false;
    }
}

ProtocolChannel::Read ProtocolChannel::ReadLine(double timeoutSeconds, std::string& line) {
    const auto deadline = Deadline(timeoutSeconds);
    for (;;) {
        // The buffer is searched before the clock is looked at, so a line already here is returned
        // even with a timeout of zero.
        const size_t newline = _buffer.find('\n');
        if (newline != std::string::npos) {
            // The long line stays in the buffer, so asking again gives the same result.
            if (newline > MAX_LINE) return Read::TOO_LONG;
            // For "ab\r\n" the newline is at 3, the line handed out is the first 2 bytes, and 4
            // bytes leave the buffer.
            const size_t end = newline > 0 && _buffer[newline - 1] == '\r' ? newline - 1 : newline;
            line.assign(_buffer, 0, end);
            _buffer.erase(0, newline + 1);
            return Read::LINE;
        }
        if (_buffer.size() > MAX_LINE) return Read::TOO_LONG;
        if (_ended) return _buffer.empty() ? Read::ENDED : Read::CUT_OFF;
        const long long left = MillisecondsLeft(deadline);
        if (left <= 0) return Read::TIMED_OUT;
        pollfd wait{_readFd, POLLIN, 0};
        // Waits in slices of at most a second, which also keeps the cast to int in range; the loop
        // then looks at the deadline again.
        const int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) _ended = true;
        if (ready > 0) Fill();
    }
}

bool ProtocolChannel::HasUnaskedInput() {
    if (!_buffer.empty()) return true;
    if (_ended) return false;
    pollfd wait{_readFd, POLLIN, 0};
    if (::poll(&wait, 1, 0) <= 0) return false;
    // Bytes read here stay in the buffer, so ReadLine would still hand them out.
    return Fill();
}

ProtocolChannel::Write ProtocolChannel::WriteLine(std::string_view line, double timeoutSeconds) {
    if (!_writable) return Write::CLOSED;
    const auto deadline = Deadline(timeoutSeconds);
    std::string whole(line);
    whole += '\n';
    size_t done = 0;
    while (done < whole.size()) {
        // A pipe may take only part of the line, so `done` marks where the next write goes on.
        // After TIMED_OUT the program may already hold the beginning of the line.
        const ssize_t wrote = ::write(_writeFd, whole.data() + done, whole.size() - done);
        if (wrote > 0) {
            done += static_cast<size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const long long left = MillisecondsLeft(deadline);
            if (left <= 0) return Write::TIMED_OUT;
            pollfd wait{_writeFd, POLLOUT, 0};
            ::poll(&wait, 1, static_cast<int>(std::min<long long>(left, 1000)));
            continue;
        }
        _writable = false;  // EPIPE: the program no longer reads
        return Write::CLOSED;
    }
    return Write::WROTE;
}

// The game's own standard output gets its flags back: the terminal or pipe it shares with the
// shell must not stay non-blocking.
void ProtocolChannel::CloseInput() {
    if (!_owns && _writeFd >= 0 && _writeFlags >= 0) ::fcntl(_writeFd, F_SETFL, _writeFlags);
    if (_owns && _writeFd >= 0) ::close(_writeFd);
    // Marks the descriptor as given up, so the destructor's call after an earlier one does
    // nothing, and WriteLine reports CLOSED from now on.
    _writeFd = -1;
    _writable = false;
}

}  // namespace Simulation
