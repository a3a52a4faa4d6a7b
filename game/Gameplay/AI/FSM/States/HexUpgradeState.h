#pragma once
// The bot's upgrade pass: one upgrade attempt per own node below the target level, one frame
// apart; when every own node stands exactly at the target afterwards, the target rises. Then the
// bot goes back to accumulating troops.
#include "Gameplay/AI/FSM/BaseState.h"

#include <functional>

namespace Gameplay::AI::FSM::States {

class HexUpgradeState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnStart() override;
    void OnStop() override;

private:
    Engine::Task TryUpgradeHexToTargetLevelAsync(Engine::CancellationToken token,
                                                 std::function<void()> completedCallback);
    bool IsEveryNodeAtTargetLevel() const;
    void SwitchToAccumulationTroops();
};

}  // namespace Gameplay::AI::FSM::States
