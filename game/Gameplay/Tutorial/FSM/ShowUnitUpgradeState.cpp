// The upgrade lesson: waits for an upgrade request.
#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"

#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"

namespace Gameplay::Tutorial::FSM {

void ShowUnitUpgradeState::OnStart() {
    _tutorial.MapInfo().UpgradeUnitEvent().Add(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
    AnnounceStage(UI::Tutorial::TutorialType::UPGRADE);
}

void ShowUnitUpgradeState::OnStop() {
    _tutorial.MapInfo().UpgradeUnitEvent().Remove(this, &ShowUnitUpgradeState::OnUnitUpgradeHandler);
}

void ShowUnitUpgradeState::OnUnitUpgradeHandler() { _context.SwitchState<ShowGroupAttackState>(); }

} // namespace Gameplay::Tutorial::FSM
