// The store's notices, raised on the bus for the banner.
#include "Services/Data/Player/ProgressNotice.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include <fmt/format.h>

namespace Services::Data::Player {

namespace {

// The format_string parameter ties the placeholders to the argument types, which fmt can check at
// compile time; the texts passed in must therefore stay constant expressions, as the constexpr
// NOT_SAVED and MOVED_ASIDE are.
template <typename... Args>
void Show(fmt::format_string<Args...> format, Args&&... args) {
    Events::ShowNoticeEvent notice;
    notice.Message = fmt::format(format, std::forward<Args>(args)...);
    Events::EventBus<Events::ShowNoticeEvent>::RaiseRegistrationInfo(notice);
}

}  // namespace

void ProgressNotice::NotSaved(const std::string& reason) { Show(NOT_SAVED, reason); }

void ProgressNotice::MovedAside(const std::string& keptAs) { Show(MOVED_ASIDE, keptAs); }

}  // namespace Services::Data::Player
