#pragma once
// A short message across the top of the screen for a few seconds, for what the player must know
// but that must not stop play: progress that is not being kept, a level that could not be opened.
// Game code raises a ShowNoticeEvent on the bus; the banner lives on its own canvas among the
// persistent objects, above the loading screen, so a notice survives the scene load it may have
// come from. A notice raised before the banner exists (while the store opens, say) is shown as
// soon as the banner is made. A newer notice replaces the one showing and starts its time again.
// The timer runs on the application clock, so a paused game still sees the notice go.
#include "Services/Events/GameEvents.h"
#include "Services/WorldSingleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>

namespace Gameplay::UI::Notice {

class NoticeBanner : public Services::WorldSingleton<NoticeBanner> {
public:
    static constexpr float SHOW_SECONDS = 4.0f;

    NoticeBanner(Engine::Canvas& canvas, Engine::Text& message);

    bool IsShowing() const { return _canvas && _canvas->Enabled(); }
    const std::string& Message() const { return _message->GetText(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnShowNotice(const Services::Events::ShowNoticeEvent& notice);
    Engine::Task HideLater();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _message;
    Engine::RoutineHandle _hideRoutine;
};

}  // namespace Gameplay::UI::Notice
