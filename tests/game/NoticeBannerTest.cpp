// The notice banner: a raised notice shows at once and goes after its time on the application
// clock, paused or not; a newer one takes its place and its time starts again; one raised before
// the banner exists shows when it is made; the banner survives scene loads and a copy removes
// itself; a traced run writes each notice as a line.
#include "SceneFlowTestSupport.h"

#include "Gameplay/UI/Notice/NoticeBanner.h"
#include "Scenes/PersistentObjects.h"
#include "Services/Events/EventBus.h"
#include "Simulation/Trace/NoticeTrace.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Gameplay::UI::Notice::NoticeBanner;
using Services::Events::EventBus;
using Services::Events::ShowNoticeEvent;

void RaiseNotice(const std::string& message) {
    ShowNoticeEvent notice;
    notice.Message = message;
    EventBus<ShowNoticeEvent>::RaiseRegistrationInfo(notice);
}

class NoticeBannerTest : public testing::Test {
protected:
    NoticeBannerTest() {
        _flow.RegisterEmpty("Start");
        _flow.RegisterEmpty("Next");
        _flow.Open("Start");
    }

    NoticeBanner& Banner() {
        if (!_banner) _banner = Scenes::PersistentObjects::BuildNoticeBanner();
        return *_banner;
    }
    void Seconds(float seconds) { _flow.Frames(static_cast<int>(std::lround(seconds / Testing::FRAME))); }

    Testing::SceneFlowWorld _flow;
    Engine::Ref<NoticeBanner> _banner;
};

TEST_F(NoticeBannerTest, ANoticeShowsAtOnceAndGoesAfterItsTimeEvenWhilePaused) {
    EXPECT_FALSE(Banner().IsShowing());
    RaiseNotice("Progress is not being saved");
    EXPECT_TRUE(Banner().IsShowing());
    EXPECT_EQ(Banner().Message(), "Progress is not being saved");

    Engine::Time::SetPaused(true);
    Seconds(NoticeBanner::SHOW_SECONDS - 0.5f);
    EXPECT_TRUE(Banner().IsShowing());
    Seconds(1.0f);
    EXPECT_FALSE(Banner().IsShowing());
}

TEST_F(NoticeBannerTest, ANewerNoticeReplacesTheOneShowingAndStartsItsTimeAgain) {
    Banner();
    RaiseNotice("first");
    Seconds(NoticeBanner::SHOW_SECONDS - 1.0f);
    RaiseNotice("second");
    EXPECT_EQ(Banner().Message(), "second");
    Seconds(2.0f);
    EXPECT_TRUE(Banner().IsShowing()) << "the first notice's timer must not hide the second";
    Seconds(NoticeBanner::SHOW_SECONDS);
    EXPECT_FALSE(Banner().IsShowing());
}

TEST_F(NoticeBannerTest, ANoticeRaisedBeforeTheBannerExistsShowsWhenItIsMade) {
    RaiseNotice("raised early");
    EXPECT_TRUE(Banner().IsShowing());
    EXPECT_EQ(Banner().Message(), "raised early");
}

TEST_F(NoticeBannerTest, TheBannerSurvivesSceneLoadsAndACopyRemovesItself) {
    Banner();
    RaiseNotice("kept across the load");
    Engine::Ref<NoticeBanner> copy;
    _flow.World.Scenes().Register("WithCopy",
                                  [&](Engine::Scene&) { copy = Scenes::PersistentObjects::BuildNoticeBanner(); });
    _flow.Open("WithCopy");
    _flow.Frames(1);
    EXPECT_FALSE(copy);
    ASSERT_TRUE(_banner);
    EXPECT_EQ(NoticeBanner::Instance(), _banner.Get());
    EXPECT_TRUE(_banner->IsShowing());
}

TEST_F(NoticeBannerTest, ATracedRunWritesEachNoticeAsALine) {
    std::ostringstream out;
    Simulation::TraceWriter writer(out);
    {
        Simulation::NoticeTrace trace(writer);
        RaiseNotice("Progress is not being saved");
    }
    RaiseNotice("after the trace ended");
    const auto line = nlohmann::json::parse(out.str());
    EXPECT_EQ(line["ev"], "notice");
    EXPECT_EQ(line["message"], "Progress is not being saved");
}

// A notice too long for one line of the banner goes on to a smaller second line, as a store's
// path does; one that fits stays on one line.
TEST_F(NoticeBannerTest, ALongNoticeGoesOnToASecondLine) {
    struct Case {
        std::string notice;
        std::pair<std::string, std::string> lines;
    };
    const std::vector<Case> cases = {
        {"Progress is not being saved: database is locked", {"Progress is not being saved: database is locked", ""}},
        {"Unreadable save moved aside; starting anew. Kept as:\n/home/player/.local/share/hexclash/prefs.sqlite3.corrupt-1",
         {"Unreadable save moved aside; starting anew. Kept as:",
          "/home/player/.local/share/hexclash/prefs.sqlite3.corrupt-1"}},
        {"Progress is not being saved: the game is already open (process 12345)",
         {"Progress is not being saved:", "the game is already open (process 12345)"}},
        {"A level that could not be opened because its layout names a node twice",
         {"A level that could not be opened because its layout", "names a node twice"}},
    };
    for (const Case& c : cases) {
        RaiseNotice(c.notice);
        EXPECT_EQ(Banner().Lines(), c.lines) << c.notice;
        EXPECT_EQ(Banner().Message(), c.notice);
    }
}

}  // namespace
