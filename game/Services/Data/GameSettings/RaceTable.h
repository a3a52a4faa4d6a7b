#pragma once
// The races a game knows, one row each: the race's name on the screen, the colour of its unit
// counter, the colour of its upgrade effects and whether a side plays it (the player or a bot;
// NEUTRAL's nodes play for nobody). The rows' order is the order of the in-game counters. A race
// without a row takes no part in any level: its hexes, units and overlays need no colours, and a
// level that names it is refused at load.
#include "Core/RaceType.h"
#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace Services::Data::GameSettings {

struct RaceTable {
    struct Race {
        Core::RaceType Type = Core::RaceType::NONE;
        std::string Name;
        Engine::Color CounterColor{0.4f, 0.4f, 0.42f, 1.0f};
        Engine::Color EffectColor{1.0f};
        bool IsPlayable = true;  // the player or a bot may play it
    };

    std::vector<Race> Races;

    // The row of `type`, or nullptr when the table has none.
    const Race* Find(Core::RaceType type) const {
        for (const Race& race : Races)
            if (race.Type == type) return &race;
        return nullptr;
    }
};

}  // namespace Services::Data::GameSettings
