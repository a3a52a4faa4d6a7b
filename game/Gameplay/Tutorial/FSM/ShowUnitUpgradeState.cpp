// The upgrade lesson: waits for an upgrade that starts.
#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"

#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"

namespace Gameplay::Tutorial::FSM {

// OnStart hooks the map's upgrade event and announces UPGRADE; the first such event asks for the
// group attack lesson, and that switch calls OnStop, so the handler does not detach itself.
void ShowUnitUpgradeState::OnStart() {
    _tutorial.MapInfo().UpgradeStartedEvent().Add(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
    AnnounceStage(UI::Tutorial::TutorialType::UPGRADE);
}

void ShowUnitUpgradeState::OnStop() {
    _tutorial.MapInfo().UpgradeStartedEvent().Remove(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
}

void ShowUnitUpgradeState::OnUnitUpgradeHandler() { _context.SwitchState<ShowGroupAttackState>(); }

}  // namespace Gameplay::Tutorial::FSM
