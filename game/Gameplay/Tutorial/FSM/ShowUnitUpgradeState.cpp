// The upgrade lesson: waits for an upgrade that starts.
#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"

#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"

namespace Gameplay::Tutorial::FSM {

using Core::TutorialType;

void ShowUnitUpgradeState::OnStart() {
    _tutorial.MapInfo().UpgradeUnitEvent().Add(this, &ShowUnitUpgradeState::OnUpgradeRequestedHandler);
    _tutorial.MapInfo().UpgradeStartedEvent().Add(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
    AnnounceStage(TutorialType::UPGRADE);
}

void ShowUnitUpgradeState::OnStop() {
    _tutorial.MapInfo().UpgradeUnitEvent().Remove(this, &ShowUnitUpgradeState::OnUpgradeRequestedHandler);
    _tutorial.MapInfo().UpgradeStartedEvent().Remove(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
    StopAwaiting();
}

// An upgrade that starts is heard right after its request, in the same call: a request still
// unanswered a frame later was refused.
void ShowUnitUpgradeState::OnUpgradeRequestedHandler() { AwaitResult(TutorialType::UPGRADE, 0.0f); }

void ShowUnitUpgradeState::OnUnitUpgradeHandler() { _context.SwitchState<ShowGroupAttackState>(); }

}  // namespace Gameplay::Tutorial::FSM
