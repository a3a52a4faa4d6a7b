// The difficulty's names on the command line.
#include "DifficultyOption.h"

#include <vector>

using Services::Data::GameSettings::Difficulty;

// Offers the difficulty names on the command line and turns the chosen one back into its value.
// Add takes the accepted names from the enum's own table, the type Of parses with, so both follow
// the same enum.
CLI::Option* DifficultyOption::Add(CLI::App& command, std::optional<std::string>& name) {
    std::vector<std::string> names;
    for (const auto& member : Core::EnumNames<Difficulty>::Members) names.emplace_back(member.second);
    return command.add_option("--difficulty", name, "How hard the bot plays: easy (the default), normal or hard")
        ->check(CLI::IsMember(names));
}

Difficulty DifficultyOption::Of(const std::optional<std::string>& name) {
    if (!name) return COMMAND_DEFAULT;
    return Core::ParseEnumName<Difficulty>(*name).value_or(COMMAND_DEFAULT);
}
