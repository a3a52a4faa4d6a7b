#pragma once
// Plays a scenario's requests against the map at their times: each action runs once, at the start
// of the first frame whose game clock has reached its T, in the order of the scenario. The map is
// held by Ref and may be rebound, so a run whose scene is replaced can point it at the new map.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Simulation {

class ActionPlayer {
public:
    // A frame whose clock is this close below T counts as having reached it: the game clock is a
    // sum of float steps and may fall a rounding error short of a time written in the scenario.
    static constexpr double CLOCK_TOLERANCE = 1e-6;

    explicit ActionPlayer(std::vector<ScenarioAction> actions) : _actions(std::move(actions)) {}

    void SetMap(Gameplay::Map::MapController& map) { _map = map; }
    // Runs every action not yet run whose T is at most `now`. Without a map they wait.
    void RunDue(double now);

    int SendRequests() const { return _sendRequests; }
    int UpgradeRequests() const { return _upgradeRequests; }

private:
    void Run(const SendAction& send);
    void Run(const UpgradeAction& upgrade);
    Gameplay::Map::MapNode& Node(int index) const;

    std::vector<ScenarioAction> _actions;
    std::size_t _next = 0;
    Engine::Ref<Gameplay::Map::MapController> _map;
    int _sendRequests = 0;
    int _upgradeRequests = 0;
};

} // namespace Simulation
