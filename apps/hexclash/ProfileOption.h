#pragma once
// The --profile option of the commands that let the autoplayer play: the name of one of the
// player profiles, whose knobs come from player_profiles.json in the config folder of the assets
// played. An unknown name is a wrong command line naming it; a broken file in a folder named by
// --assets is bad input (AssetsOption::Error, status 2), in the game's own assets its ConfigError
// escapes as it is.
#include "Services/Data/Profiles/PlayerProfiles.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

class ProfileOption {
public:
    // The profile played when none is named: the autoplayer at its best.
    static constexpr const char* DEFAULT = "strong";

    // Adds --profile to `command`; only the profiles' names pass.
    static CLI::Option* Add(CLI::App& command, std::optional<std::string>& name);
    // The profiles as the assets' configuration tunes them (the game's own assets when none is named).
    static Services::Data::Profiles::PlayerProfiles Load(const std::optional<std::string>& assets);
};
