// The hexclash program: parses the command line and runs the chosen subcommand. Without one it
// plays, as a game's program does when opened from a desktop (and says what to do instead where
// there is no display); --help lists the commands. A wrong command line exits with status 2 and
// one line naming the problem.
// Standard output carries only what the command is for; the game's log lines go to the log file
// in the data directory and, with --verbose, to standard error as well.
#include "ExitStatus.h"
#include "InterruptSignals.h"
#include "LevelsCommand.h"
#include "OutputError.h"
#include "PlayCommand.h"
#include "SimCommand.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <iostream>

namespace {

int RunChosen(const PlayCommand& play, const SimCommand& sim, const LevelsCommand& levels, bool verbose) {
    if (play.IsChosen()) return play.Run(verbose);
    if (sim.IsChosen()) return sim.Run(verbose);
    if (levels.IsChosen()) return levels.Run(verbose);
    return play.Run(verbose);
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write past it then fails with EFBIG, which every writer reports
    // (the preference store keeps the change for later), instead of the signal killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"hexclash: a hex-conquest strategy game; without a command it plays in a window, as `play` does"};
    app.require_subcommand(0, 1);
    app.fallthrough();  // --verbose may come after the subcommand too
    app.set_version_flag("--version", std::string("hexclash ") + HEXCLASH_VERSION);
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also write the game's log lines to standard error");
    PlayCommand play(app);
    SimCommand sim(app);
    LevelsCommand levels(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);  // --help
        std::cerr << "hexclash: " << error.what() << " (see --help)\n";
        return ExitStatus::BAD_INPUT;
    }
    int status = ExitStatus::FAILURE;
    try {
        status = RunChosen(play, sim, levels, verbose);
        // A command that failed has said why; one that succeeded has not succeeded unless its
        // output reached standard output.
        if (status == ExitStatus::OK) OutputError::CheckFlushed(std::cout, "standard output");
    } catch (const std::exception& error) {
        std::cerr << "hexclash: " << error.what() << '\n';
        status = ExitStatus::FAILURE;
    }
    // A run stopped by SIGINT or SIGTERM has written its outputs; it ends by that signal.
    std::cout.flush();
    InterruptSignals::EndIfCaught();
    return status;
}
