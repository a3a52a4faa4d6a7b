#pragma once
// The rules that tie configuration records together, which no single field can check: every race
// that owns nodes has its colours and its overlay colours, the unit thresholds run from BASE up
// without a gap or a repeat, every race with units has one template per level a node reaches,
// every effect the game plays has one pool, and a level's player and bot are the two playing
// races, one each. The game finds these entries by lookups that would otherwise stop a level at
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
};

}  // namespace Services::Data
