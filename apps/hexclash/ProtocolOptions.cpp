// Checking the protocol's options, starting its programs, seating its races.
#include "ProtocolOptions.h"

#include "NumberCheck.h"
#include "Simulation/Scenario/ScenarioError.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <variant>

namespace {

using Simulation::ScenarioError;

// Whether `name` is a level of the list: a map with the player's race and the bot's (the
// tutorial has no bot, and its lessons are played by a person).
bool IsLevel(const Scenes::GameContent& content, const std::string& name) {
    const auto& scenes = content.ScenesDataConfig->Scenes();
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& scene) { return scene.SceneName() == name; });
}

}  // namespace

// Keeps a reference to the caller's --player value, which is filled only when the command line is
// parsed. That value must outlive this object, and IsUsed, UsesStandardOutput and Start mean
// something only after parsing.
ProtocolOptions::ProtocolOptions(CLI::App& command, const std::optional<std::string>& player) : _player(player) {
    command.add_option("--bot", _bot, "Who plays the bot's race instead of the house bot: stdio (a program)")
        ->check(CLI::IsMember({"stdio"}));
    command.add_option("--player-cmd", _playerCommand,
                       "With --player stdio: the program to start for the player's race (no shell)");
    command.add_option("--bot-cmd", _botCommand, "With --bot stdio: the program to start for the bot's race (no shell)");
    // The default is not stored in the option, so Check can tell a given value from none:
    // --decision-interval 0.5 without a stdio race is refused although it equals the default.
    command.add_option("--decision-interval", _decisionInterval, "Game seconds between decision points (0.5)")
        ->check(NumberCheck::Between(0.01, 3600.0));
    command.add_option("--answer-timeout", _answerTimeout, "Wall seconds a program has for each answer (5)")
        ->check(NumberCheck::Between(0.01, 3600.0));
}

void ProtocolOptions::Check(const Simulation::Scenario& scenario) const {
    if (_playerCommand && !PlaysPlayer()) throw ScenarioError("--player-cmd needs --player stdio");
    if (_botCommand && !_bot) throw ScenarioError("--bot-cmd needs --bot stdio");
    if (!IsUsed()) {
        if (_decisionInterval || _answerTimeout)
            throw ScenarioError("--decision-interval and --answer-timeout need --player stdio or --bot stdio");
        return;
    }
    // One race on standard input and output is fine: --player stdio --bot stdio --bot-cmd X
    // passes, with the player's race on the standard streams and the bot's on X's channel.
    if (PlaysPlayer() && !_playerCommand && _bot && !_botCommand)
        throw ScenarioError(
            "--player stdio and --bot stdio cannot both use the game's standard input and output: start one of "
            "the programs with --player-cmd or --bot-cmd");
    // get_if gives null for a scenario that is not a scene run, and the short circuit then keeps
    // IsLevel from reading its content.
    const auto* scenes = std::get_if<Simulation::SceneScenario>(&scenario.PlayedOn);
    if (!scenes || !IsLevel(*scenes->Content, scenes->SceneName))
        throw ScenarioError(
            "--player stdio and --bot stdio need a level of the level list to play (--scene Level_01, say)");
}

std::unique_ptr<ProtocolOptions::Run> ProtocolOptions::Start(const Simulation::Scenario& scenario) const {
    // Checked before anything is started, so a refused command line launches no program and leaves
    // the signal handling alone.
    Check(scenario);
    if (!IsUsed()) return nullptr;
    // A program that ends is an answer like any other: writing to it must fail, not end the game.
    ::signal(SIGPIPE, SIG_IGN);
    // The Run owns each program as soon as it is started. If seating the second race throws, the
    // first race's program goes with the Run.
    auto run = std::make_unique<Run>();
    run->Game = std::make_unique<Simulation::ProtocolGame>(Simulation::ProtocolGame::Timing{
        _decisionInterval.value_or(DEFAULT_DECISION_INTERVAL), _answerTimeout.value_or(DEFAULT_ANSWER_TIMEOUT)});
    if (PlaysPlayer()) SeatRace(*run, Simulation::ProtocolSeat::Side::PLAYER, _playerCommand, "--player-cmd", "player");
    if (_bot) SeatRace(*run, Simulation::ProtocolSeat::Side::BOT, _botCommand, "--bot-cmd", "bot");
    return run;
}

void ProtocolOptions::SeatRace(Run& run, Simulation::ProtocolSeat::Side side, const std::optional<std::string>& command,
                               const std::string& option, const std::string& race) const {
    Simulation::ProtocolChannel* channel = nullptr;
    std::string name = "the " + race + "'s program";
    if (command) {
        try {
            // Programs holds pointers, so a program stays at its address when the vector grows for
            // the second race, and the channel already given to the first seat stays valid.
            run.Programs.push_back(std::make_unique<Simulation::ProtocolProgram>(*command, option));
        } catch (const Simulation::ProtocolProgram::Error& error) {
            throw ScenarioError(error.what());
        }
        channel = &run.Programs.back()->Channel();
        name += " (" + option + " " + *command + ")";
    } else {
        // There is room for one standard channel. A second assignment would destroy the one an
        // earlier seat uses, which Check rules out by refusing two races without a command.
        run.StandardChannel = std::make_unique<Simulation::ProtocolChannel>(STDIN_FILENO, STDOUT_FILENO, false);
        channel = run.StandardChannel.get();
        name += " (standard input)";
    }
    run.Game->Seat(side, *channel, std::move(name));
}
