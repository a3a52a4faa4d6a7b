#pragma once
// The program's exit statuses, shared by its subcommands.
namespace ExitStatus {

constexpr int OK = 0;
constexpr int FAILURE = 1;    // the run itself failed (the game's own assets, a fault)
constexpr int BAD_INPUT = 2;  // a wrong command line or a bad input file

}  // namespace ExitStatus
