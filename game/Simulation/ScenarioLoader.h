#pragma once
// Reads a scenario file, strictly: every field is checked, and anything wrong is a ScenarioError
// naming the file and the field, because a mistyped scenario would otherwise quietly play a
// different game than the one written down.
//
//   { "level": "test_duel",                     or  "map": [{"q": 0, "r": 0, "owner": "BLUE"}, ...]
//     "settings": { "PlayerRace": "BLUE", ... },    a LevelSettings record, over its defaults
//     "config": { "MapSettings": { ... } },         any part of GameProcessConfig, over the assets
//     "seed": 7, "dt": 0.0166667, "duration": 30,   game seconds
//     "actions": [ {"t": 1.5, "send": [0, 1]}, {"t": 4, "upgrade": [0, "BLUE"]} ] }
//
// "map" is a list of nodes as in a layout file; "level" names a layout in assets/levels. Unknown
// fields inside "settings" and "config" are refused too (the game's own configuration files only
// warn about them).
#include "Simulation/Scenario.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Simulation {

class ScenarioLoader {
public:
    // Reads and checks `file`; the configuration starts from the game's assets.
    static Scenario Load(const std::filesystem::path& file);
    // Checks a parsed scenario; `source` names it in messages. A ConfigError escapes only when
    // the game's own assets cannot be read.
    static Scenario FromJson(const nlohmann::json& document, const std::string& source);
};

} // namespace Simulation
