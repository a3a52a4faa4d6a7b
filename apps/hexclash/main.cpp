// The hexclash program: parses the command line and runs the chosen subcommand. Without one it
// prints the help. A wrong command line exits with status 2 and one line naming the problem.
#include "ExitStatus.h"
#include "LevelsCommand.h"
#include "PlayCommand.h"
#include "SimCommand.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"hexclash: a hex-conquest strategy game"};
    app.require_subcommand(0, 1);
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
    try {
        if (play.IsChosen()) return play.Run();
        if (sim.IsChosen()) return sim.Run();
        if (levels.IsChosen()) return levels.Run();
    } catch (const std::exception& error) {
        std::cerr << "hexclash: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    }
    std::cout << app.help();
    return ExitStatus::OK;
}
