#pragma once
// A program the game starts to play a race on the protocol: its words split from one command
// line without a shell ("python3 examples/bots/greedy.py", with '...' or "..." around a word that
// holds spaces), started from the PATH with its standard input and output on pipes to the game
// and its standard error on the game's. Stop() (and the destructor) closes its input, gives it a
// moment to end by itself, then kills it and waits for it, so no program outlives the run.
#include "Simulation/Protocol/ProtocolChannel.h"

#include <sys/types.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Simulation {

class ProtocolProgram {
public:
    // Seconds a program has to end by itself once its input is closed.
    static constexpr double GRACE_SECONDS = 1.0;

    // The command cannot be split (an open quote, no words) or started.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error naming `option` (the command-line option that gave the command).
    ProtocolProgram(const std::string& command, const std::string& option);
    ~ProtocolProgram();
    ProtocolProgram(const ProtocolProgram&) = delete;
    ProtocolProgram& operator=(const ProtocolProgram&) = delete;

    ProtocolChannel& Channel() { return *_channel; }
    void Stop();

    // The words of a command: split at blanks, quotes group and are dropped, a backslash takes
    // the next character as it is. Throws Error for an open quote or a command of no words.
    static std::vector<std::string> SplitCommand(const std::string& command, const std::string& option);

private:
    pid_t _pid = -1;
    std::unique_ptr<ProtocolChannel> _channel;
};

}  // namespace Simulation
