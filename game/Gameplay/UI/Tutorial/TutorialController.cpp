// Hint switching on tutorial stage changes.
#include "Gameplay/UI/Tutorial/TutorialController.h"

#include "Gameplay/UI/Tutorial/TutorialCaption.h"
#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Gameplay::UI::Tutorial {

namespace {
using StageBus = Services::Events::EventBus<Services::Events::ChangeTutorialStageEvent>;
using FailureBus = Services::Events::EventBus<Services::Events::TutorialStepFailedEvent>;
}  // namespace

// Maps tutorial events onto a fixed set of hint objects. A stage event hides all of them and then
// shows and plays the first one of its type, while a failure event changes the caption of the hint
// on show. Which hint is showing is not stored but read back from the objects' active flags, so
// the views must be set before the other calls have any effect.
void TutorialController::SetViews(std::vector<Engine::Ref<TutorialView>> tutorialViews) {
    _tutorialViews = std::move(tutorialViews);
}

void TutorialController::Init() { HideAll(); }

void TutorialController::StartTutorial() {
    StageBus::AddListener(this, &TutorialController::OnChangeTutorialStageHandler);
    FailureBus::AddListener(this, &TutorialController::OnTutorialStepFailedHandler);
}

void TutorialController::StopTutorial() {
    StageBus::RemoveListener(this, &TutorialController::OnChangeTutorialStageHandler);
    FailureBus::RemoveListener(this, &TutorialController::OnTutorialStepFailedHandler);
    HideAll();
}

void TutorialController::OnChangeTutorialStageHandler(const Services::Events::ChangeTutorialStageEvent& evt) {
    // Hiding comes first and does not depend on a match, so a stage without a hint leaves the
    // screen empty.
    HideAll();
    Show(evt.TutorType);
}

void TutorialController::Show(Core::TutorialType type) {
    const auto found =
        std::find_if(_tutorialViews.begin(), _tutorialViews.end(),
                     [type](const Engine::Ref<TutorialView>& view) { return view && view->Type() == type; });
    if (found == _tutorialViews.end()) return;
    (*found)->GetGameObject().SetActive(true);
    // The same hint may still carry the advice from an earlier failure, so its lesson is written
    // again.
    if (auto* caption = (*found)->GetComponent<TutorialCaption>()) caption->ShowLesson();
    (*found)->Play();
}

void TutorialController::OnTutorialStepFailedHandler(const Services::Events::TutorialStepFailedEvent& evt) {
    TutorialView* shown = ShownView();
    // A failure reported for another lesson than the one on show must not change this caption.
    if (!shown || shown->Type() != evt.TutorType) return;
    if (auto* caption = shown->GetComponent<TutorialCaption>()) caption->ShowAdvice();
}

// Looks at the object's own flag, so a hint still counts as shown while a parent is inactive.
TutorialView* TutorialController::ShownView() const {
    for (const Engine::Ref<TutorialView>& view : _tutorialViews)
        if (view && view->GetGameObject().ActiveSelf()) return view.Get();
    return nullptr;
}

void TutorialController::HideAll() {
    for (const Engine::Ref<TutorialView>& view : _tutorialViews)
        if (view) view->GetGameObject().SetActive(false);
}

}  // namespace Gameplay::UI::Tutorial
