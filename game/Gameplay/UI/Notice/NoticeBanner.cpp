// Showing and hiding the notice banner.
#include "Gameplay/UI/Notice/NoticeBanner.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"

namespace Gameplay::UI::Notice {

using Services::Events::EventBus;
using Services::Events::ShowNoticeEvent;

NoticeBanner::NoticeBanner(Engine::Canvas& canvas, Engine::Text& message, Engine::Text& detail)
    : _canvas(canvas), _message(message), _detail(detail) {}

void NoticeBanner::OnCreate() {
    WorldSingleton::OnCreate();
    if (Instance() != this) return;  // a copy, on its way out
    EventBus<ShowNoticeEvent>::AddListener(this, &NoticeBanner::OnShowNotice, true);
}

void NoticeBanner::OnDestroy() { EventBus<ShowNoticeEvent>::RemoveListener(this, &NoticeBanner::OnShowNotice); }

// Where a notice goes on to its second line: at its line break, else, when it is too long for one
// line, after its first ": " or at the last space that leaves a headline short enough.
size_t NoticeBanner::SecondLineAt(const std::string& message) {
    if (const size_t lineBreak = message.find('\n'); lineBreak != std::string::npos) return lineBreak;
    if (message.size() <= HEADLINE_CHARACTERS) return std::string::npos;
    if (const size_t colon = message.find(": "); colon != std::string::npos && colon < HEADLINE_CHARACTERS)
        return colon + 1;
    return message.rfind(' ', HEADLINE_CHARACTERS);
}

void NoticeBanner::OnShowNotice(const ShowNoticeEvent& notice) {
    if (!_canvas || !_message || !_detail) return;
    _shown = notice.Message;
    const size_t split = SecondLineAt(_shown);
    const bool twoLines = split != std::string::npos;
    _message->SetText(_shown.substr(0, split));
    _message->SetAlignment(Engine::HorizontalAlignment::Center,
                           twoLines ? Engine::VerticalAlignment::Top : Engine::VerticalAlignment::Middle);
    _detail->SetText(twoLines ? _shown.substr(_shown.find_first_not_of(" \n", split)) : std::string());
    _canvas->SetEnabled(true);
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideLater());
}

Engine::Task NoticeBanner::HideLater() {
    co_await Engine::DelayUnscaled(SHOW_SECONDS);
    if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Gameplay::UI::Notice
