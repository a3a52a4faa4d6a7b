// "ShowGameTutorial" holds 1 once the tutorial is done, "GameTutorialStarted" 1 once it began.
#include "Services/Data/Player/LevelTutorial.h"

#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player {
namespace {
// Records tutorial progress as two independent preference flags, written and tested with the same
// constant. Completing neither checks nor sets the started flag, so a tutorial can read as
// completed but not started. Each query reads the preferences again.
constexpr int FLAG_SET = 1;
}

void LevelTutorial::GameTutorialCompleted() const {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, FLAG_SET);
}

bool LevelTutorial::IsTutorialCompleted() const {
    return Engine::Prefs::GetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL) == FLAG_SET;
}

void LevelTutorial::GameTutorialStart() const {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::GAME_TUTORIAL_STARTED, FLAG_SET);
}

bool LevelTutorial::IsTutorialStarted() const {
    return Engine::Prefs::GetInt(ConstPrm::PrefsKey::GAME_TUTORIAL_STARTED) == FLAG_SET;
}

}  // namespace Services::Data::Player
