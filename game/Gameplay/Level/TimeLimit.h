#pragma once
// The level's time limit, an objective the in-game screen states from the start ("MOST UNITS AT
// 8:00 WINS" and the time left): once the limit of play has passed, the side with more units on
// its nodes (the counters' figures) wins, the one with more nodes when the units are level, and
// the opponent when both are, since the player must lead to win. With several bots the player
// must lead the best of them, which the level then goes to otherwise. A notice says the time was up.
// It only reads the map until it fires, so a level decided earlier plays exactly as without it.
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Gameplay::Level {

class TimeLimit {
public:
    // `limit` game seconds from `start`; `opponents` holds one race at least.
    TimeLimit(float limit, float start, Map::MapController& map, Core::RaceType player,
              std::vector<Core::RaceType> opponents);

    // Every frame of play at game time `now`; decides the level once the time is up.
    void OnFrame(float now);
    // The side leading now, by the rule above.
    Core::RaceType Leader() const;

    // "8:00" for 480 seconds, "0:05" for five: the clock face the screen shows.
    static std::string Face(float seconds);
    // The whole seconds Face shows for `seconds`.
    static int ShownSeconds(float seconds);

private:
    int NodesOf(Core::RaceType race) const;
    // More units on its nodes than `other`, or as many and more nodes.
    bool IsAhead(Core::RaceType race, Core::RaceType other) const;

    float _endsAt;
    Engine::Ref<Map::MapController> _map;
    Core::RaceType _player;
    std::vector<Core::RaceType> _opponents;
};

}  // namespace Gameplay::Level
