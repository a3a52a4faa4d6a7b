// Hint switching on tutorial stage changes.
#include "Gameplay/UI/Tutorial/TutorialController.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Gameplay::UI::Tutorial {

namespace {
using StageBus = Services::Events::EventBus<Services::Events::ChangeTutorialStageEvent>;
}  // namespace

// Switches tutorial hints on stage events. StartTutorial begins listening, each event hides all
// views and shows the one of its type, and StopTutorial stops listening and hides them again.
// Views must be set before Init for it to hide them.
void TutorialController::SetViews(std::vector<Engine::Ref<TutorialView>> tutorialViews) {
    _tutorialViews = std::move(tutorialViews);
}

void TutorialController::Init() { HideAll(); }

void TutorialController::StartTutorial() {
    StageBus::AddListener(this, &TutorialController::OnChangeTutorialStageHandler);
}

void TutorialController::StopTutorial() {
    StageBus::RemoveListener(this, &TutorialController::OnChangeTutorialStageHandler);
    HideAll();
}

void TutorialController::OnChangeTutorialStageHandler(const Services::Events::ChangeTutorialStageEvent& evt) {
    // Hidden before the lookup, so a stage without a view of its own leaves no old hint standing.
    HideAll();
    Show(evt.TutorType);
}

void TutorialController::Show(TutorialType type) {
    // Empty references are passed over, and if two views have the same type the first in the list
    // is shown.
    const auto found =
        std::find_if(_tutorialViews.begin(), _tutorialViews.end(),
                     [type](const Engine::Ref<TutorialView>& view) { return view && view->Type() == type; });
    if (found == _tutorialViews.end()) return;
    (*found)->GetGameObject().SetActive(true);
    (*found)->Play();
}

void TutorialController::HideAll() {
    for (const Engine::Ref<TutorialView>& view : _tutorialViews)
        if (view) view->GetGameObject().SetActive(false);
}

}  // namespace Gameplay::UI::Tutorial
