// Starting the program with posix_spawnp: no shell, so nothing in the command is interpreted but
// its words; the game's ends of the pipes are close-on-exec, so a second program never holds the
// first one's pipes open.
#include "Simulation/Protocol/ProtocolProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

// Starts a child process with its standard input and output on two pipes and gives the game's ends
// to a ProtocolChannel. The constructor splits the command, opens the pipes, spawns, and then
// closes the child's ends in the game; if they stayed open, the game would not see the program's
// output end. Stop closes the input first, polls for the exit during the grace time and kills only
// after it. A negative `_pid` means there is no process to wait for, so a second Stop does
// nothing.
extern char** environ;

namespace Simulation {
namespace {

struct Pipe {
    int Read = -1;
    int Write = -1;
};

Pipe OpenPipe(const std::string& option) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw ProtocolProgram::Error(option + ": no pipe: " + std::strerror(errno));
    return {ends[0], ends[1]};
}

}  // namespace

std::vector<std::string> ProtocolProgram::SplitCommand(const std::string& command, const std::string& option) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty quoted word from no word at all: a "" b gives three words, the middle one
    // empty.
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        // Tested first, so blanks and backslashes within quotes are ordinary characters.
        if (quote) {
            if (c == quote) quote = 0;
            else word += c;
        } else if (c == '\'' || c == '"') {
            // A quote may open in the middle of a word: ab"c d"e is the single word abc de.
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no defined content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) throw Error(option + " \"" + command + "\": a quote is not closed");
    if (inWord) words.push_back(std::move(word));
    if (words.empty()) throw Error(option + ": names no program");
    return words;
}

ProtocolProgram::ProtocolProgram(const std::string& command, const std::string& option) {
    std::vector<std::string> words = SplitCommand(command, option);
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must stay alive and unchanged until the
    // spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const Pipe toProgram = OpenPipe(option);
    const Pipe fromProgram = OpenPipe(option);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the program keeps its standard streams while
    // the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, toProgram.Read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromProgram.Write, STDOUT_FILENO);
#ifdef __GLIBC__
#if __GLIBC_PREREQ(2, 34)
    // Nothing else of the game's (its store, its log) is open in the program.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
#endif
    // The program gets SIGPIPE's default back, whatever the game does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so the default has to be asked for.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // The error number is the return value, not errno, which is why the message below is made from
    // `failed`.
    const int failed = ::posix_spawnp(&_pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(toProgram.Read);
    ::close(fromProgram.Write);
    if (failed != 0) {
        ::close(toProgram.Write);
        ::close(fromProgram.Read);
        _pid = -1;
        throw Error(option + " \"" + command + "\": cannot start " + words.front() + ": " + std::strerror(failed));
    }
    _channel = std::make_unique<ProtocolChannel>(fromProgram.Read, toProgram.Write, true);
}

ProtocolProgram::~ProtocolProgram() { Stop(); }

void ProtocolProgram::Stop() {
    if (_pid < 0) return;
    _channel->CloseInput();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(GRACE_SECONDS);
    int status = 0;
    // Zero means still running; the pid (now reaped) or an error ends the loop.
    while (::waitpid(_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(_pid, SIGKILL);
            // A signal can interrupt the blocking wait; without the repeat the killed child could
            // be left a zombie.
            while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    _pid = -1;
}

}  // namespace Simulation
