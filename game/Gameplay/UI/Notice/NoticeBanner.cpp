// Showing and hiding the notice banner.
#include "Gameplay/UI/Notice/NoticeBanner.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"

namespace Gameplay::UI::Notice {

using Services::Events::EventBus;
using Services::Events::ShowNoticeEvent;

NoticeBanner::NoticeBanner(Engine::Canvas& canvas, Engine::Text& message) : _canvas(canvas), _message(message) {}

void NoticeBanner::OnCreate() {
    WorldSingleton::OnCreate();
    if (Instance() != this) return;  // a copy, on its way out
    EventBus<ShowNoticeEvent>::AddListener(this, &NoticeBanner::OnShowNotice, true);
}

void NoticeBanner::OnDestroy() { EventBus<ShowNoticeEvent>::RemoveListener(this, &NoticeBanner::OnShowNotice); }

void NoticeBanner::OnShowNotice(const ShowNoticeEvent& notice) {
    if (!_canvas || !_message) return;
    _message->SetText(notice.Message);
    _canvas->SetEnabled(true);
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideLater());
}

Engine::Task NoticeBanner::HideLater() {
    co_await Engine::DelayUnscaled(SHOW_SECONDS);
    if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Gameplay::UI::Notice
