// Stream errors are sticky, so one check after the last flush covers every write before it.
#include "OutputError.h"

#include <cerrno>
#include <cstring>

void OutputError::CheckFlushed(std::ostream& stream, const std::string& name) {
    errno = 0;
    stream.flush();
    if (stream) return;
    const int reason = errno;
    throw OutputError(name + ": cannot be written" + (reason ? std::string(": ") + std::strerror(reason) : ""));
}
