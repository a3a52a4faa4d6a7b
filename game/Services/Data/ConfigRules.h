#pragma once
// The rules that tie configuration records together, which no single field can check: every race
// that owns nodes has its colours and its overlay colours, the unit thresholds run from BASE up
// without a gap or a repeat, no more start units are given than a node can hold, every race with
// units has one template per level a node reaches, every effect the game plays has one pool, a
// level's player and bot are the two playing races, one each, and every level its nodes start at
// has its unit threshold. The game finds these entries by lookups that would otherwise stop a level at
// its first frame with a message naming neither file nor field; checked at load, a broken file is
// refused with both named (ConfigError "<source>: <path>: <rule>").
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

#include <string>

namespace Services::Data {

class ConfigRules {
public:
    // `gameProcessSource` names where the tree came from, `characterStuffSource` where its unit
    // templates came from (the same for a scenario's own "config").
    static void CheckGameProcessConfig(const GameSettings::GameProcessConfig& config,
                                       const std::string& gameProcessSource, const std::string& characterStuffSource);
    // `path` is the record's field path in `source` ("Scenes[2].LevelSettings"; "" for a root).
    static void CheckLevelSettings(const GameSettings::LevelSettings& settings, const std::string& source,
                                   const std::string& path);
    // The configuration's unit thresholds hold every level the level's nodes start at (the first
    // start level given for each race, as the nodes read it). The refusal names the thresholds in
    // `gameProcessSource` and the start level in `settingsSource` at `settingsPath`.
    static void CheckStartLevels(const GameSettings::GameProcessConfig& config, const std::string& gameProcessSource,
                                 const GameSettings::LevelSettings& settings, const std::string& settingsSource,
                                 const std::string& settingsPath);
};

}  // namespace Services::Data
