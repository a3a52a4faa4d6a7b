// Switching a hint's caption between its lesson and its advice.
#include "Gameplay/UI/Tutorial/TutorialCaption.h"

namespace Gameplay::UI::Tutorial {

// Keeps both pairs of lines and writes one of them into the two text objects on request, beginning
// with the lesson.
void TutorialCaption::Setup(Engine::Ref<Engine::Text> first, Engine::Ref<Engine::Text> second, Lines lesson,
                            Lines advice) {
    _first = first;
    _second = second;
    _lesson = std::move(lesson);
    _advice = std::move(advice);
    ShowLesson();
}

void TutorialCaption::ShowLesson() { Write(_lesson); }

void TutorialCaption::ShowAdvice() {
    // Only the first line decides: an advice with just a second line counts as empty and the
    // lesson stays.
    if (_advice.first.empty()) return;
    Write(_advice);
}

void TutorialCaption::Write(const Lines& lines) {
    if (_first) _first->SetText(lines.first);
    if (_second) _second->SetText(lines.second);
}

}  // namespace Gameplay::UI::Tutorial
