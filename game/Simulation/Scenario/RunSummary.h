#pragma once
// What a scenario run came to: how long it ran, who won and when, how many requests it made and
// units it moved, and every node's state at the end; for a scene run also the levels it played;
// and once a second the units and nodes each race held. `hexclash sim` prints it when no trace
// is asked for and writes its statistics form with --stats; the trace's "end" line carries the
// same node states.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Map/MapController.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Simulation {

struct RunSummary {
    static constexpr size_t RACE_COUNT = Core::RACE_SLOTS;  // one per RaceType

    struct NodeState {
        Core::RaceType Owner = Core::RaceType::NONE;
        Core::WarriorLevel Level = Core::WarriorLevel::BASE;
        int Units = 0;
    };

    // A level a scene run played, and how it ended for the player.
    struct LevelResult {
        std::string Scene;
        Core::RaceType PlayerRace = Core::RaceType::NONE;
        std::optional<Core::RaceType> Winner;
        double Time = 0.0;  // game clock when decided, or when the level was left undecided
    };

    // What each race held at one second of the game clock, indexed by RaceType.
    struct Sample {
        double T = 0.0;
        std::array<int, RACE_COUNT> Units{};  // units standing on the race's nodes
        std::array<int, RACE_COUNT> Nodes{};
    };

    std::string Source;
    uint32_t Seed = 0;
    double Dt = 0.0;
    long long Frames = 0;
    double EndTime = 0.0;  // game clock at the end
    std::optional<Core::RaceType> Winner;
    double WinnerTime = 0.0;  // game clock when the winner was declared
    int SendRequests = 0;
    int UpgradeRequests = 0;
    int UnitsLaunched = 0;  // one per unit and hop
    int UnitsLanded = 0;
    std::vector<NodeState> Nodes;                      // of the last map played
    Core::RaceType PlayerRace = Core::RaceType::NONE;  // on that map
    std::string Scene;                                 // scene run: the scene active at the end
    std::vector<LevelResult> Levels;                   // scene run: in the order played
    std::vector<Sample> Samples;
    // Stopped from outside (a signal) before its time was up.
    bool Interrupted = false;
    // Scene run with a data directory: which store and why, when progress is left unsaved at the end.
    std::optional<std::string> UnsavedProgress;

    static std::vector<NodeState> NodeStates(const Gameplay::Map::MapController& map);
    // "win", "lose" or "none": the first decided level for the player (for a map run, the map).
    std::string Result() const;
    // Units on the player's nodes at the end.
    int PlayerUnitsLeft() const;
    // A few lines for a person reading a terminal.
    void Print(std::ostream& out) const;
    // The statistics: result, game time, frames, and units and nodes per race over time.
    nlohmann::ordered_json StatsJson() const;
};

}  // namespace Simulation
