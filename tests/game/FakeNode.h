#pragma once
// A stand-in map node for tests of code that sees the map only through INode (path finder, map
// controller users, player, bot). Its state is plain public data the test sets directly, and it
// records the requests it receives instead of acting on them.
#include "Gameplay/Map/INode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

namespace Testing {

class FakeNode final : public Gameplay::Map::INode {
public:
    using RaceType = Core::RaceType;
    using WarriorLevel = Core::WarriorLevel;

    struct ArrivedUnit {
        RaceType Race;
        WarriorLevel Level;
        Engine::Transform* Source;
    };

    FakeNode(Engine::World& world, int index, glm::vec3 position, RaceType owner = RaceType::NONE)
        : Owner(owner), _index(index), _object(world.CreateObject("FakeNode " + std::to_string(index))) {
        _object.GetTransform().SetPosition(position);
    }

    // Links both ways, each appended at the end of the other's neighbour order.
    void LinkWith(FakeNode& other) {
        NeighbourList.push_back(&other);
        other.NeighbourList.push_back(this);
    }

    bool IsRestored() const override { return Restored; }
    int Index() const override { return _index; }
    WarriorLevel MyLevel() const override { return Level; }
    bool IsCanUpgrade() const override { return CanUpgrade; }
    int UnitCount() const override { return Units; }
    glm::vec3 MyPosition() const override { return _object.GetTransform().Position(); }
    RaceType MyOwner() const override { return Owner; }
    Gameplay::Map::NodeRange Neighbours() const override { return NeighbourList; }
    Engine::Transform& MyTransform() const override { return _object.GetTransform(); }
    Engine::Signal<INode&>& ChangeRestoreStateEvent() override { return _changeRestoreStateEvent; }
    Engine::Signal<int>& ChangeRestoreTimeEvent() override { return _changeRestoreTimeEvent; }

    void ChangeColor(const Gameplay::ColorPair& colorTuple, float) override { Colors.push_back(colorTuple); }
    void AddUnit(RaceType unitRace, WarriorLevel warriorLevel, Engine::Transform* source) override {
        Arrived.push_back({unitRace, warriorLevel, source});
    }
    void MoveUnitsToNode(INode& to, const MoveUnitSettings&) override { SentTo.push_back(&to); }
    void TryUpgrade() override { ++UpgradeRequests; }
    void EnableHighlight(bool isActive) override { Highlighted = isActive; }
    void MoveUnitsAlongPath(const std::vector<INode*>& path, const MoveUnitSettings&) override {
        PathsSent.push_back(path);
    }
    void ShowWin() override { ++WinPoses; }

    RaceType Owner;
    WarriorLevel Level = WarriorLevel::SIMPLE;
    int Units = 0;
    bool Restored = true;
    bool CanUpgrade = false;
    std::vector<FakeNode*> NeighbourList;

    std::vector<Gameplay::ColorPair> Colors;
    std::vector<ArrivedUnit> Arrived;
    std::vector<INode*> SentTo;
    std::vector<std::vector<INode*>> PathsSent;
    int UpgradeRequests = 0;
    bool Highlighted = false;
    int WinPoses = 0;

private:
    int _index;
    Engine::GameObject& _object;
    Engine::Signal<INode&> _changeRestoreStateEvent;
    Engine::Signal<int> _changeRestoreTimeEvent;
};

}  // namespace Testing
