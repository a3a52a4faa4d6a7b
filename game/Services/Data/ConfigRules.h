#pragma once
// The rules that tie configuration records together, which no single field can check: the race
// table names each race once, NONE never, and two playable races at least; every race of the table
// has its colours, its overlay colours and its unit templates, the unit thresholds run from BASE up
// without a gap or a repeat, no more start units are given than a node can hold, every race with
// units has one template per level a node reaches, every effect the game plays has one pool, a
// level's player and bots are playable races of the table, each seated once, every owner its layout
// starts with is a race of the table that a side plays (or one that plays for nobody, as NEUTRAL),
// and every level its nodes start at has its unit threshold. The game finds these entries by lookups that would otherwise stop a level at
// its first frame with a message naming neither file nor field; checked at load, a broken file is
// refused with both named (ConfigError "<source>: <path>: <rule>").
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

#include <string>
#include <vector>

namespace Services::Data {

class ConfigRules {
public:
    // `gameProcessSource` names where the tree came from, `characterStuffSource` where its unit
    // templates came from (the same for a scenario's own "config").
    static void CheckGameProcessConfig(const GameSettings::GameProcessConfig& config,
                                       const std::string& gameProcessSource, const std::string& characterStuffSource);
    // `path` is the record's field path in `source` ("Scenes[2].LevelSettings"; "" for a root).
    // What needs no race table: no side plays the player's race or another bot's as well.
    static void CheckLevelSettings(const GameSettings::LevelSettings& settings, const std::string& source,
                                   const std::string& path);
    // The level's sides against the race table read from `tableSource`, and the owners its layout
    // `layoutSource` starts with, by node (NONE for an unowned node), against its sides.
    static void CheckLevelRaces(const GameSettings::RaceTable& table, const std::string& tableSource,
                                const GameSettings::LevelSettings& settings, const std::string& source,
                                const std::string& path, const std::vector<Core::RaceType>& startOwners,
                                const std::string& layoutSource);
    // The configuration's unit thresholds hold every level the level's nodes start at (the first
    // start level given for each race, as the nodes read it). The refusal names the thresholds in
    // `gameProcessSource` and the start level in `settingsSource` at `settingsPath`.
    static void CheckStartLevels(const GameSettings::GameProcessConfig& config, const std::string& gameProcessSource,
                                 const GameSettings::LevelSettings& settings, const std::string& settingsSource,
                                 const std::string& settingsPath);
};

}  // namespace Services::Data
