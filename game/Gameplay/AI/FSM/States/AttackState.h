#pragma once
// The bot's attack pass: every own node sends units to one neighbour, preferring an enemy (the
// player or NEUTRAL), then a free node one frame later, then, when allowed, any neighbour another
// frame later. A node lost to another race during those waits sends nothing more. Then the bot
// goes back to accumulating troops.
#include "Gameplay/AI/FSM/BaseState.h"
#include "Gameplay/Map/INode.h"

#include <functional>
#include <vector>

namespace Gameplay::AI::FSM::States {

class AttackState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnStart() override;
    void OnStop() override;

private:
    Engine::Task TryAttackNeighborNodesAsync(Engine::CancellationToken token, std::function<void()> completedCallback);
    void MoveUnitsToNode(Map::INode& from, Map::INode& target);
    // Sends from `from` to a random one of `targets`; false when there is none.
    bool TryMoveToRandom(Map::INode& from, std::vector<Map::INode*>& targets);
    void SwitchToAccumulationTroops();

    std::vector<Map::INode*> _targets;  // reused for every node of a pass
};

}  // namespace Gameplay::AI::FSM::States
