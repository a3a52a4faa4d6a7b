#pragma once
// A battle at one moment, as a small versioned file: how the run was started (kept as the tool
// that started it gave it, so that it can start it again), the frame and the game time, the state
// of the run's random generator, every node's owner, level, units and cool-down, and the map
// clock's pending landings and grow-ins in their order.
//
// A battle is restored by playing it again from its start to the snapshot's frame, which a
// headless run does at thousands of game seconds a second, and checking the state it reaches
// against the file: the parts of a battle that live in the game's tasks (transfers still
// launching, cool-downs counting down, a node developing, the bots' plans) are rebuilt that way,
// exactly, instead of being written out. A restored battle that reaches another state is refused
// with the first difference named.
//
// Reading takes a whole snapshot of this version or refuses it with one SnapshotError naming what
// is wrong; what Write gives, Read gives back equal.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Gameplay::Map {
class MapController;
}

namespace Gameplay::Rules {

class SnapshotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BattleSnapshot {
public:
    static constexpr const char* FORMAT = "hexclash battle snapshot";
    static constexpr int VERSION = 1;

    struct Node {
        int Owner = 0;  // a race, by index
        int Level = 0;
        int Units = 0;
        bool Restored = true;
        bool operator==(const Node&) const = default;
    };
    // A pending landing (From, To, Race, Level, JoinsTarget) or grow-in (To is the node,
    // JoinsTarget whether it announces an upgrade), with the game seconds it has run and lasts.
    struct Moment {
        bool Landing = true;
        int From = 0;
        int To = 0;
        int Race = 0;
        int Level = 0;
        bool JoinsTarget = true;
        float Elapsed = 0.0f;
        float Duration = 0.0f;
        bool operator==(const Moment&) const = default;
    };

    nlohmann::json Run;  // how the run was started: an object, opaque here
    long long Frame = 0;
    double Time = 0.0;
    std::string Random;  // the generator's state as the standard library writes it
    std::vector<Node> Nodes;
    std::vector<Moment> Moments;

    bool operator==(const BattleSnapshot&) const = default;

    // The battle of `map` in the current World now.
    static BattleSnapshot Capture(const Map::MapController& map, nlohmann::json run);

    std::string Write() const;
    // Throws SnapshotError.
    static BattleSnapshot Read(std::string_view text);

    // How the battle `reached` differs from this one (its run aside), or nothing.
    std::optional<std::string> Difference(const BattleSnapshot& reached) const;
};

}  // namespace Gameplay::Rules
