#pragma once
// Plays a scenario's actions at their times: each runs once, at the start of the first frame whose
// application clock has reached its T, in the order of the scenario. Sends and upgrades are asked
// of the map directly; drags, taps and presses are played as touches, one gesture after another.
// The map is held by Ref and rebound when a scene run opens another level; actions that need a
// map wait until there is one. An action that names a node the map does not have stops the
// player with an error for the run to report.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/TouchGesturePlayer.h"
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace Simulation {

class ActionPlayer {
public:
    // A frame whose clock is this close below T counts as having reached it: the clock is a sum
    // of float steps and may fall a rounding error short of a time written in the scenario.
    static constexpr double CLOCK_TOLERANCE = 1e-6;

    explicit ActionPlayer(std::vector<ScenarioAction> actions) : _actions(std::move(actions)) {}

    void SetMap(Gameplay::Map::MapController& map) { _map = map; }
    // The "press" trace lines go here when set.
    void SetTrace(TraceWriter* trace) { _trace = trace; }
    // Runs every action not yet run whose T is at most `now`, then queues the next touch event.
    void RunDue(double now);

    int SendRequests() const { return _sendRequests; }
    int UpgradeRequests() const { return _upgradeRequests; }
    bool IsDone() const { return _next == _actions.size() && _gestures.IsIdle(); }
    // Set when an action could not be played; no action runs after it.
    const std::optional<std::string>& Error() const { return _error; }

    // The names a "press" may give: a button of a screen ("continue", "pause", "levels", ...), or
    // "level:N" for the level select's button of level N.
    static std::vector<std::string> PressNames();
    static bool IsPressName(const std::string& press);
    // The object names of the buttons a "press" may mean, the first one shown is tapped: a name
    // such as "restart" stands for the lose screen's button and the pause menu's alike. Empty for
    // an unknown name.
    static std::vector<std::string> ButtonObjectNames(const std::string& press);
    // The button a "press" means that a tap would click now (shown, and no loading screen or
    // panel above it), or null.
    static Engine::Button* ShownButton(const std::string& press);

private:
    // Each returns false when the action must wait (no map yet).
    bool Run(const SendAction& send);
    bool Run(const UpgradeAction& upgrade);
    bool Run(const ShareAction& share);
    bool Run(const DragAction& drag);
    bool Run(const TapAction& tap);
    bool Run(const PressAction& press);
    Gameplay::Map::MapNode* Node(int index, const std::string& where);

    std::vector<ScenarioAction> _actions;
    std::size_t _next = 0;
    const ScenarioAction* _running = nullptr;
    double _now = 0.0;
    Engine::Ref<Gameplay::Map::MapController> _map;
    TouchGesturePlayer _gestures;
    TraceWriter* _trace = nullptr;
    std::optional<std::string> _error;
    int _sendRequests = 0;
    int _upgradeRequests = 0;
};

}  // namespace Simulation
