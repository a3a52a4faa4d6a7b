#pragma once
// The two-line caption of a tutorial hint: what the lesson asks for, or, after a try that did not
// work (TutorialStepFailedEvent), what to try instead. It sits on the hint's object; the
// controller shows the lesson's lines whenever the hint is shown and the advice after a failure.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace Gameplay::UI::Tutorial {

class TutorialCaption : public Engine::Component {
public:
    using Lines = std::pair<std::string, std::string>;

    // Set once by the recipe: the two text lines and what they say; an empty advice keeps the
    // lesson's lines after a failure.
    void Setup(Engine::Ref<Engine::Text> first, Engine::Ref<Engine::Text> second, Lines lesson, Lines advice);

    void ShowLesson();
    void ShowAdvice();

private:
    void Write(const Lines& lines);

    Engine::Ref<Engine::Text> _first;
    Engine::Ref<Engine::Text> _second;
    Lines _lesson;
    Lines _advice;
};

}  // namespace Gameplay::UI::Tutorial
