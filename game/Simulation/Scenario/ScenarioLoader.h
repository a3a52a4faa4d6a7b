#pragma once
// Reads a scenario file, strictly: every field is checked, and anything wrong is a ScenarioError
// naming the file and the field, because a mistyped scenario would otherwise quietly play a
// different game than the one written down.
//
//   { "level": "test_duel",                     or  "map": [{"q": 0, "r": 0, "owner": "BLUE"}, ...]
//     "settings": { "PlayerRace": "BLUE", ... },    a LevelSettings record, over its defaults
//     "config": { "MapSettings": { ... } },         any part of GameProcessConfig, over the assets
//     "seed": 7, "dt": 0.0166667, "duration": 30,   game seconds
//     "actions": [ {"t": 1.5, "send": [0, 1]}, {"t": 4, "upgrade": [0, "BLUE"]},
//                  {"t": 6, "share": ["BLUE", 25]} ] }     every later send of BLUE takes 25 %
//
// "map" is a list of nodes as in a layout file; "level" names a layout in assets/levels. Unknown
// fields inside "settings" and "config" are refused too (the game's own configuration files only
// warn about them).
//
// A scene run plays the game's own scenes instead, with their settings:
//
//   { "scene": "Level_01",          or "boot": true (the whole application from its first scene)
//     "bot": false,                 the levels' bot stays idle (default true)
//     "player": "auto",             the autoplayer plays the player's race too (default "idle")
//     "stop_when_decided": true,    end with the frame that decides the first level
//     "actions": [ {"t": 2, "drag": [0, 3, 4]}, {"t": 5, "tap": 0}, {"t": 9, "press": "continue"} ] }
//
// Node indices of a scene run are those of the map of the level running when the action comes
// due; the run stops with an error naming the action when there is no such node. A "share"
// (25, 50 or 100 per cent) works in both kinds of run: it is what the share control by the
// counters sets for the player's race, and it holds until the next one. An action timed
// after the scenario's "duration" (60 s when none is given) would never run, so it is refused.
#include "Simulation/Scenario/Scenario.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Simulation {

class ScenarioLoader {
public:
    // Reads and checks `file` as FromJson does.
    static Scenario Load(const std::filesystem::path& file, std::shared_ptr<const Scenes::GameContent> content = nullptr,
                         const std::filesystem::path& assets = {});
    // Checks a parsed scenario; `source` names it in messages. A scene run plays `content`, or
    // when none is given the content of the `assets` folder (the game's assets when empty); a map
    // run's configuration starts from that folder's (the game's when it has no config/), and its
    // "level" is looked for in the folder's levels/ and then in the game's own. A ConfigError
    // escapes only when the assets cannot be read.
    static Scenario FromJson(const nlohmann::json& document, const std::string& source,
                             std::shared_ptr<const Scenes::GameContent> content = nullptr,
                             const std::filesystem::path& assets = {});
};

}  // namespace Simulation
