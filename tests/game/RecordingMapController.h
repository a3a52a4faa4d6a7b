#pragma once
// A stand-in map for tests of the map's callers (player controller, bot): it answers the node
// queries from a list of nodes the test owns and records every request with the frame it came in,
// instead of acting on it. A test that needs an effect (a node that really rises a level) hooks
// the request.
#include "Gameplay/Map/IMapController.h"
#include "engine/core/Time.h"

#include <functional>
#include <vector>

namespace Testing {

class RecordingMapController final : public Gameplay::Map::IMapController {
public:
    using INode = Gameplay::Map::INode;
    using RaceType = Core::RaceType;

    struct Upgrade {
        INode* Node;
        RaceType Race;
        int Frame;
    };
    struct Move {
        INode* From;
        INode* To;
        int Frame;
    };

    Core::UpgradeRefusal TryUpgradeNode(INode* node, RaceType initiatorRace) override {
        Upgrades.push_back({node, initiatorRace, Engine::Time::FrameCount()});
        if (OnUpgrade) OnUpgrade(*node);
        return UpgradeAnswer;
    }
    Core::SendRefusal TryMoveUnitsToNode(INode& from, INode& to) override {
        Moves.push_back({&from, &to, Engine::Time::FrameCount()});
        return MoveAnswer;
    }
    void ShowNeighbourNodes(INode&, RaceType) override {}
    void HideNeighbourNodes() override { ++HideRequests; }
    void ResetHighlightNodes() override { ++ResetRequests; }
    void TryShowNode(INode& node, RaceType) override { Shown.push_back(&node); }
    int GetUnitsCount(RaceType myRace) const override {
        int sum = 0;
        for (INode& node : GetNodes(myRace)) sum += node.UnitCount();
        return sum;
    }
    Gameplay::Map::NodeRange GetNodes(RaceType targetRace) const override {
        return Gameplay::Map::NodeRange(Nodes).OwnedBy(targetRace);
    }

    std::vector<INode*> Nodes;
    // What every request answers.
    Core::SendRefusal MoveAnswer = Core::SendRefusal::NONE;
    Core::UpgradeRefusal UpgradeAnswer = Core::UpgradeRefusal::NONE;
    std::function<void(INode&)> OnUpgrade;

    std::vector<Upgrade> Upgrades;
    std::vector<Move> Moves;
    std::vector<INode*> Shown;
    int HideRequests = 0;
    int ResetRequests = 0;
};

}  // namespace Testing
