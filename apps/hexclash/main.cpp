// The hexclash program: parses the command line and runs the chosen subcommand. Without one it
// prints the help.
#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"hexclash: a hex-conquest strategy game"};
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) std::cout << app.help();
    return 0;
}
