#pragma once
// The --difficulty option of the commands that play levels against the bot: easy (the plain bot),
// normal or hard (the tactical bot, tuned in game_process.json's DifficultySettings). An unknown
// name is a wrong command line naming it. Without the option the commands play easy, whatever a
// player's default is, so that their runs and traces stay comparable with earlier ones.
#include "Services/Data/GameSettings/Difficulty.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

class DifficultyOption {
public:
    static constexpr Services::Data::GameSettings::Difficulty COMMAND_DEFAULT =
        Services::Data::GameSettings::Difficulty::EASY;

    // Adds --difficulty to `command`; only the difficulties' names pass.
    static CLI::Option* Add(CLI::App& command, std::optional<std::string>& name);
    // The difficulty `name` names; COMMAND_DEFAULT when none is named.
    static Services::Data::GameSettings::Difficulty Of(const std::optional<std::string>& name);
};
