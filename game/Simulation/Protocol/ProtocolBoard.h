#pragma once
// The map as a program on the protocol sees it, and its state line. It watches what the map
// does not keep for reading: when each node's cool-down ends and which units are in the air
// (grouped by race and hop, with the time the last of them lands), and writes one state line for
// a race from them and the nodes as they stand:
//
//   {"v": 1, "t": 12.5, "you": "BLUE", "nodes": [{"id": 0, "q": 0, "r": -2, "kind": "BUILD",
//    "owner": "BLUE", "units": 12, "capacity": 20, "level": "SIMPLE", "cooldown": 0.0,
//    "can_send": true, "can_upgrade": true, "neighbours": [2, 5]}, ...], "transfers": [...],
//    "refusals": [...], "decided": null}
//
// The line is written into a string the caller keeps, so a decision point reuses its room.
#include "Core/RaceType.h"
#include "Core/SendRefusal.h"
#include "Core/UpgradeRefusal.h"
#include "Gameplay/Map/MapController.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Simulation {

// An action of an answer that the map turned down, or that was not played.
struct ProtocolRefusal {
    int Answer = 0;   // the answer's number: 1 for the first line the program wrote
    int Action = 0;   // its place in that answer's actions
    int Node = 0;     // the source, or the node to upgrade
    int Target = -1;  // a send's target; -1 for an upgrade
    Core::SendRefusal SendReason = Core::SendRefusal::NONE;
    Core::UpgradeRefusal UpgradeReason = Core::UpgradeRefusal::NONE;
};

class ProtocolBoard {
public:
    static constexpr int VERSION = 1;

    // `map` must be initialised.
    explicit ProtocolBoard(Gameplay::Map::MapController& map);
    ~ProtocolBoard();
    ProtocolBoard(const ProtocolBoard&) = delete;
    ProtocolBoard& operator=(const ProtocolBoard&) = delete;

    // The state line for `you` at game time `now`; `decided` is the winner's name, "none" for a
    // run whose time ran out, or empty while the level is being played.
    void WriteState(std::string& line, Core::RaceType you, double now, const std::vector<ProtocolRefusal>& refusals,
                    std::string_view decided);

    int NodeCount() const { return static_cast<int>(_cooldownEnds.size()); }
    Gameplay::Map::MapController* Map() const { return _map.Get(); }

private:
    // Units launched on one hop in one frame.
    struct Flight {
        Core::RaceType Race;
        int From;
        int To;
        int Units;
        double Arrive;
    };

    void OnUnitLaunched(int from, int to, Core::RaceType race);
    void WriteNodes(std::string& line, double now);
    void WriteTransfers(std::string& line, double now);

    Engine::Ref<Gameplay::Map::MapController> _map;
    double _jumpSeconds;
    std::vector<double> _cooldownEnds;  // by node: game time its cool-down ends
    // By node, what never changes in a level: its line up to its owner, and its neighbours on.
    std::vector<std::string> _nodeHeads;
    std::vector<std::string> _nodeTails;
    std::vector<Flight> _flights;  // by launch time
    std::vector<Flight> _grouped;  // room for the transfers of one line
};

}  // namespace Simulation
