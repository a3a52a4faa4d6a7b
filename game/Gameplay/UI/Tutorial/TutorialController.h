#pragma once
// Shows the hint of the running tutorial lesson. It sits on the menu screen; while the tutorial
// runs it hears ChangeTutorialStageEvent, hides every hint and shows the one of the new stage, so
// at most one hint is visible at a time. The hint objects are reused, never created or destroyed.
// A try that did not work (TutorialStepFailedEvent) turns the caption of the hint on show to its
// advice; the next time the hint is shown it reads the lesson again.
#include "Core/TutorialType.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Gameplay::UI::Tutorial {

class TutorialController : public Engine::Component {
public:
    // The hints, set once by the recipe; order decides which wins when two share a type.
    void SetViews(std::vector<Engine::Ref<TutorialView>> tutorialViews);

    // Hides every hint.
    void Init();
    // Starts listening for stage changes (stages raised before are not replayed).
    void StartTutorial();
    // Stops listening and hides every hint.
    void StopTutorial();

    void OnChangeTutorialStageHandler(const Services::Events::ChangeTutorialStageEvent& evt);
    void OnTutorialStepFailedHandler(const Services::Events::TutorialStepFailedEvent& evt);
    // Shows the first hint of `type`, if there is one.
    void Show(Core::TutorialType type);
    void HideAll();

private:
    TutorialView* ShownView() const;

    std::vector<Engine::Ref<TutorialView>> _tutorialViews;
};

}  // namespace Gameplay::UI::Tutorial
