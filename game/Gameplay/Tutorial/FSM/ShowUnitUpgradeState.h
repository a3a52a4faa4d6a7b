#pragma once
// The second lesson: upgrade a node. It ends at the first upgrade that actually starts and hands
// over to the group attack lesson; a double tap refused (too few units for the price) is reported
// as a failed try, and the lesson waits on.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

namespace Gameplay::Tutorial::FSM {

class ShowUnitUpgradeState final : public BaseTutorState {
public:
    using BaseTutorState::BaseTutorState;

    void OnStart() override;
    void OnStop() override;

private:
    void OnUpgradeRequestedHandler();
    void OnUnitUpgradeHandler();
};

}  // namespace Gameplay::Tutorial::FSM
