// Notices as trace lines.
#include "Simulation/Trace/NoticeTrace.h"

#include "Services/Events/EventBus.h"

namespace Simulation {

using Services::Events::EventBus;
using Services::Events::ShowNoticeEvent;

// Listens on the static notice bus from construction to destruction, writing one line per notice.
// The destructor must name the same object and method that the constructor added.
NoticeTrace::NoticeTrace(TraceWriter& writer) : _writer(writer) {
    EventBus<ShowNoticeEvent>::AddListener(this, &NoticeTrace::OnShowNotice);
}

NoticeTrace::~NoticeTrace() { EventBus<ShowNoticeEvent>::RemoveListener(this, &NoticeTrace::OnShowNotice); }

void NoticeTrace::OnShowNotice(const ShowNoticeEvent& notice) {
    _writer.Write("notice", {{"message", notice.Message}});
}

}  // namespace Simulation
