// Notices as trace lines.
#include "Simulation/Trace/NoticeTrace.h"

#include "Services/Events/EventBus.h"

namespace Simulation {

using Services::Events::EventBus;
using Services::Events::ShowNoticeEvent;

// A notice raised before the run began (while the store opened) is traced too, as the banner
// shows it when it is made.
NoticeTrace::NoticeTrace(TraceWriter& writer) : _writer(writer) {
    EventBus<ShowNoticeEvent>::AddListener(this, &NoticeTrace::OnShowNotice, true);
}

NoticeTrace::~NoticeTrace() { EventBus<ShowNoticeEvent>::RemoveListener(this, &NoticeTrace::OnShowNotice); }

void NoticeTrace::OnShowNotice(const ShowNoticeEvent& notice) {
    _writer.Write("notice", {{"message", notice.Message}});
}

}  // namespace Simulation
