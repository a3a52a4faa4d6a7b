#pragma once
// One line-by-line conversation with a program on the protocol, over a file descriptor to read
// its answers from and one to write the game's lines to: its pipes when the game started it, or
// the game's own standard input and output. Reading waits at most a given wall time and never
// keeps more than MAX_LINE bytes of one line; writing waits at most a given wall time too. The
// program's end is an answer like any other (the caller ignores SIGPIPE, so writing to an ended
// program reports CLOSED).
#include <cstddef>
#include <string>
#include <string_view>

namespace Simulation {

class ProtocolChannel {
public:
    // The longest answer line accepted, its newline not counted.
    static constexpr size_t MAX_LINE = 65536;

    enum class Read {
        LINE,       // a whole line, without its newline (nor a carriage return before it)
        ENDED,      // the program closed its output (it ended) before starting another line
        TIMED_OUT,  // no whole line within the time given
        TOO_LONG,   // the line ran past MAX_LINE bytes
        CUT_OFF,    // the program's output ended in the middle of a line
    };

    // `owns`: the descriptors are closed with the channel (a child's pipes), else left open (the
    // game's own standard input and output).
    ProtocolChannel(int readFd, int writeFd, bool owns);
    ~ProtocolChannel();
    ProtocolChannel(const ProtocolChannel&) = delete;
    ProtocolChannel& operator=(const ProtocolChannel&) = delete;

    // The next line, waiting at most `timeoutSeconds` of wall time for it.
    Read ReadLine(double timeoutSeconds, std::string& line);
    // Whether the program has written something no line of the game has asked for yet (bytes
    // already here, or waiting in the pipe). An ended output is not counted, and is noted.
    bool HasUnaskedInput();
    enum class Write {
        WROTE,
        CLOSED,     // the program no longer reads (it ended or closed its input), now or before
        TIMED_OUT,  // the program did not take the line within the time given
    };
    // Writes `line` and a newline, waiting at most `timeoutSeconds` of wall time for the program
    // to take it (the descriptor is made non-blocking, so a program that never reads cannot
    // stall the game).
    Write WriteLine(std::string_view line, double timeoutSeconds);
    // Closes the game's side of the program's input, so the program reads its end.
    void CloseInput();

private:
    // Reads what is in the pipe into _buffer; false at the end of the program's output.
    bool Fill();

    int _readFd;
    int _writeFd;
    bool _owns;
    int _writeFlags;  // the write descriptor's flags before the channel made it non-blocking
    bool _writable = true;
    bool _ended = false;
    std::string _buffer;  // read and not yet handed out
};

}  // namespace Simulation
