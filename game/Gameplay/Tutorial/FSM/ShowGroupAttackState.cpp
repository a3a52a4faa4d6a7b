// The group attack lesson: waits for units sent along a path, then ends the lessons.
#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"

namespace Gameplay::Tutorial::FSM {

void ShowGroupAttackState::OnStart() {
    _tutorial.MapInfo().MoveGroupUnitsEvent().Add(this, &ShowGroupAttackState::OnMoveGroupUnitsHandler);
    AnnounceStage(UI::Tutorial::TutorialType::GROUP_ATTACK);
}

void ShowGroupAttackState::OnStop() {
    _tutorial.MapInfo().MoveGroupUnitsEvent().Remove(this, &ShowGroupAttackState::OnMoveGroupUnitsHandler);
}

void ShowGroupAttackState::OnMoveGroupUnitsHandler() {
    OnStop();
    AnnounceStage(UI::Tutorial::TutorialType::NONE);
}

}  // namespace Gameplay::Tutorial::FSM
