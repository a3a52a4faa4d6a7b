#pragma once
// "notice" trace lines of a scene run: `message`, for every notice raised for the banner, so a
// test can check what the player was told without looking at the screen.
#include "Services/Events/GameEvents.h"
#include "Simulation/Trace/TraceWriter.h"

namespace Simulation {

class NoticeTrace {
public:
    explicit NoticeTrace(TraceWriter& writer);
    ~NoticeTrace();
    NoticeTrace(const NoticeTrace&) = delete;
    NoticeTrace& operator=(const NoticeTrace&) = delete;

private:
    void OnShowNotice(const Services::Events::ShowNoticeEvent& notice);

    TraceWriter& _writer;
};

}  // namespace Simulation
