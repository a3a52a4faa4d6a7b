#pragma once
// A short message across the top of the screen for a few seconds, for what the player must know
// but that must not stop play: progress that is not being kept, a level that could not be opened.
// Game code raises a ShowNoticeEvent on the bus; the banner lives on its own canvas among the
// persistent objects, above the loading screen, so a notice survives the scene load it may have
// come from. A notice raised before the banner exists (while the store opens, say) is shown as
// soon as the banner is made. A newer notice replaces the one showing and starts its time again.
// The timer runs on the application clock, so a paused game still sees the notice go. A notice
// of two lines ("headline\ndetail") shows its second line below the first in a smaller size, for
// a detail as long as a file's path; a notice too long for one line is split so, after its
// first ": " where there is one.
#include "Services/Events/GameEvents.h"
#include "Services/WorldSingleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace Gameplay::UI::Notice {

class NoticeBanner : public Services::WorldSingleton<NoticeBanner> {
public:
    static constexpr float SHOW_SECONDS = 4.0f;
    static constexpr size_t HEADLINE_CHARACTERS = 52;  // what one line of the banner holds

    NoticeBanner(Engine::Canvas& canvas, Engine::Text& message, Engine::Text& detail);

    bool IsShowing() const { return _canvas && _canvas->Enabled(); }
    const std::string& Message() const { return _shown; }

    void OnCreate() override;
    void OnDestroy() override;

    // The headline shown and the smaller second line under it (empty when one line holds the notice).
    std::pair<std::string, std::string> Lines() const { return {_message->GetText(), _detail->GetText()}; }

private:
    static size_t SecondLineAt(const std::string& message);
    void OnShowNotice(const Services::Events::ShowNoticeEvent& notice);
    Engine::Task HideLater();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _message;
    Engine::Ref<Engine::Text> _detail;
    std::string _shown;
    Engine::RoutineHandle _hideRoutine;
};

}  // namespace Gameplay::UI::Notice
