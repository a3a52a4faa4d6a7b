#pragma once
// Reads the player profiles from player_profiles.json in a config folder, over the records'
// defaults, checked like the rest of the tuning: a wrong type or a value out of range is a
// ConfigError "<file>: <path>: <rule>" (for example "Novice.RandomTargetShare: must be between 0
// and 1"). The file holds one object per profile under its record name (Strong, Steady, Casual,
// Novice); a profile or field left out keeps its default.
#include "Services/Data/Profiles/PlayerProfiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Services::Data::Profiles {

class PlayerProfilesLoader {
public:
    static constexpr const char* FILE = "player_profiles.json";

    static PlayerProfiles Load(const std::filesystem::path& configDirectory);
    // The same from the parsed file; `source` names it in messages.
    static PlayerProfiles From(const nlohmann::json& object, const std::string& source);
};

}  // namespace Services::Data::Profiles
