#pragma once
// The bot protocol's options of `hexclash sim` (docs/PROTOCOL.md):
//
//   --player stdio [--player-cmd "PROGRAM ARGS"]  a program plays the player's race
//   --bot stdio [--bot-cmd "PROGRAM ARGS"]        a program plays the bot's race instead of the house bot
//   --decision-interval S                          game seconds between decision points (0.5)
//   --answer-timeout S                             wall seconds a program has for each answer (5)
//
// A race without its -cmd talks over the game's own standard input and output (one race at
// most); the game's summary then goes to standard error and no other output may use standard
// output. A -cmd program is started by the game without a shell, with its standard error on the
// game's, and is stopped and waited for when the run ends.
#include "Simulation/Protocol/ProtocolGame.h"
#include "Simulation/Protocol/ProtocolProgram.h"
#include "Simulation/Scenario/Scenario.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ProtocolOptions {
public:
    static constexpr double DEFAULT_DECISION_INTERVAL = 0.5;
    static constexpr double DEFAULT_ANSWER_TIMEOUT = 5.0;

    // Adds the options to `command`; `player` is the command's --player value, of which this
    // handles "stdio".
    ProtocolOptions(CLI::App& command, const std::optional<std::string>& player);

    bool IsUsed() const { return PlaysPlayer() || _bot.has_value(); }
    // Whether a race talks over the game's own standard input and output.
    bool UsesStandardOutput() const { return (PlaysPlayer() && !_playerCommand) || (_bot && !_botCommand); }

    // The programs of one run and the game that seats them; the programs are stopped and waited
    // for when it goes.
    struct Run {
        std::vector<std::unique_ptr<Simulation::ProtocolProgram>> Programs;
        std::unique_ptr<Simulation::ProtocolChannel> StandardChannel;
        std::unique_ptr<Simulation::ProtocolGame> Game;  // last: its seats use the channels above
    };

    // Checks the options against the scenario (throws Simulation::ScenarioError naming what is
    // wrong), starts the programs and seats them; none when no race is played on the protocol.
    std::unique_ptr<Run> Start(const Simulation::Scenario& scenario) const;

private:
    bool PlaysPlayer() const { return _player && *_player == "stdio"; }
    void Check(const Simulation::Scenario& scenario) const;
    void SeatRace(Run& run, Simulation::ProtocolSeat::Side side, const std::optional<std::string>& command,
                  const std::string& option, const std::string& race) const;

    const std::optional<std::string>& _player;
    std::optional<std::string> _bot;
    std::optional<std::string> _playerCommand;
    std::optional<std::string> _botCommand;
    std::optional<double> _decisionInterval;
    std::optional<double> _answerTimeout;
};
