// The autoplayer's profiles as the touch handler hears them, on a small map with the level's
// player controller: each waits its gesture interval, longer by a hesitation drawn up to its
// limit; its slips come from the run's seed alone, so the same seed plays the same gestures, and
// a profile that never slips plays the same whatever the seed. The strategy's own limits (one
// node per drag, no moving of inner units) are checked on fixed maps.
#include "MapFixture.h"

#include "Gameplay/AI/AutoMapView.h"
#include "Gameplay/AI/AutoStrategy.h"
#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Services/Data/Profiles/PlayerProfiles.h"
#include "Simulation/AutoPlayer/AutoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Player::EInputState;
using Services::Data::Profiles::PlayerProfile;
using Services::Data::Profiles::PlayerProfiles;

constexpr float FRAME = Testing::MapFixture::FRAME;

// A touch record the autoplayer made: when, what and where it began.
struct Touch {
    float Time;
    EInputState State;
    float X, Z;

    bool operator==(const Touch&) const = default;
};

// BLUE at one end of a line of unowned nodes it takes one after the other; a RED node out of
// reach keeps the level undecided.
std::vector<Touch> PlayedTouches(const PlayerProfile& profile, uint32_t seed, float seconds) {
    Testing::MapFixture map;
    Gameplay::Player::InputData::SetLastInput(std::nullopt);
    map.Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "NONE"},
                 {"q": 0, "r": 2, "owner": "NONE"}, {"q": 0, "r": 3, "owner": "NONE"},
                 {"q": 0, "r": 4, "owner": "NONE"}, {"q": 0, "r": 7, "owner": "RED"}]})");
    map.SetUnits(0, 20);
    auto& input = map.World.CreateObject("input").AddComponent<Gameplay::Player::TouchInputHandler>(true);
    Gameplay::Player::PlayerController controller(input, map.Map(), Gameplay::Map::NodeRange(map.Map().Nodes()),
                                                  RaceType::BLUE, map.Config.PlayerSettings);
    controller.Active();
    std::vector<Touch> touches;
    input.TouchInputEvent().Add(&touches, [&touches, &map](const Gameplay::Player::InputData& data) {
        touches.push_back({map.World.GetClock().now, data.State, data.StartPoint.x, data.StartPoint.z});
    });
    map.World.CreateObject("auto")
        .AddComponent<Simulation::AutoPlayer>(map.Map(), RaceType::BLUE, map.Config.PlayerSettings)
        .SetProfile(profile, seed);
    map.Run(seconds);
    input.TouchInputEvent().RemoveAllOf(&touches);
    return touches;
}

// When each gesture began and ended. The two taps of a double tap (an upgrade) are one gesture:
// the second begins within the double tap's time limit, far shorter than any pause.
struct Gestures {
    std::vector<float> Starts;
    std::vector<float> Ends;
};

Gestures GesturesOf(const std::vector<Touch>& touches, float doubleTapLimit) {
    Gestures gestures;
    for (const Touch& touch : touches) {
        if (touch.State == EInputState::End) {
            gestures.Ends.push_back(touch.Time);
        } else if (touch.State == EInputState::Start) {
            if (!gestures.Ends.empty() && touch.Time - gestures.Ends.back() < doubleTapLimit) {
                gestures.Ends.pop_back();
                continue;
            }
            gestures.Starts.push_back(touch.Time);
        }
    }
    return gestures;
}

const float DOUBLE_TAP_LIMIT = Testing::MapFixture::TestConfig().PlayerSettings.DoubleClickDelay;

TEST(AutoPlayerProfileTest, TheSameSeedPlaysTheSameGesturesAndAnotherSeedOthers) {
    const PlayerProfiles profiles;
    const auto casual = PlayedTouches(profiles.Casual, 3, 30.0f);
    ASSERT_GE(GesturesOf(casual, DOUBLE_TAP_LIMIT).Starts.size(), 4u);
    EXPECT_EQ(PlayedTouches(profiles.Casual, 3, 30.0f), casual);
    EXPECT_NE(PlayedTouches(profiles.Casual, 4, 30.0f), casual);
    EXPECT_EQ(PlayedTouches(profiles.Strong, 3, 30.0f), PlayedTouches(profiles.Strong, 4, 30.0f))
        << "a profile that never slips draws nothing";
}

struct PaceCase {
    const char* name;
    float interval;
    float hesitation;
};

class AutoPlayerPaceTest : public testing::TestWithParam<PaceCase> {};

// The first gesture follows the first frame after one wait; every later one follows the end of
// the one before after at least the interval. Over several seeds the first waits spread across
// the hesitation, and only across it.
TEST_P(AutoPlayerPaceTest, WaitsTheIntervalAndAHesitationUpToItsLimit) {
    const PaceCase& c = GetParam();
    const PlayerProfile profile{.GestureInterval = c.interval, .HesitationMax = c.hesitation};
    std::vector<float> firstWaits;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const auto [starts, ends] = GesturesOf(PlayedTouches(profile, seed, 12.0f), DOUBLE_TAP_LIMIT);
        ASSERT_GE(starts.size(), 2u) << "seed " << seed;
        firstWaits.push_back(starts.front() - FRAME);  // the autoplayer's first frame ends at FRAME
        for (size_t i = 1; i < starts.size(); ++i)
            EXPECT_GE(starts[i] - ends[i - 1], c.interval - FRAME / 2.0f) << "seed " << seed << ", gesture " << i;
    }
    const auto [shortest, longest] = std::minmax_element(firstWaits.begin(), firstWaits.end());
    EXPECT_GE(*shortest, c.interval - FRAME / 2.0f);
    EXPECT_LE(*longest, c.interval + c.hesitation + 1.5f * FRAME);
    if (c.hesitation == 0.0f)
        EXPECT_LE(*longest - *shortest, FRAME / 2.0f);
    else
        EXPECT_GE(*longest - *shortest, c.hesitation / 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Profiles, AutoPlayerPaceTest,
                         testing::Values(PaceCase{"Quick", 0.5f, 0.0f}, PaceCase{"Steady", 1.5f, 0.0f},
                                         PaceCase{"Hesitant", 2.5f, 1.0f}, PaceCase{"Slow", 3.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strategy's first move on a line of nodes, the player BLUE, the units as set; `topLevels`
// starts every owned node at TOP.
std::optional<Gameplay::AI::AutoMove> FirstMove(const PlayerProfile& profile, const std::string& nodes,
                                                const std::vector<int>& units, bool topLevels = false) {
    Testing::MapFixture map;
    map.AutoUpdate = false;
    if (topLevels)
        for (auto& start : map.Level.LevelNodeStatsSettings.RaceStartLevels)
            if (start.Type != RaceType::NONE) start.StartLevel = Core::WarriorLevel::TOP;
    map.Build(R"({"nodes": [)" + nodes + "]}");
    for (size_t i = 0; i < units.size(); ++i) map.SetUnits(static_cast<int>(i), units[i]);
    Gameplay::AI::AutoMapView view(map.Map(), RaceType::BLUE);
    Gameplay::AI::AutoNoise noise(1);
    Gameplay::AI::AutoStrategy strategy(view, profile, noise);
    view.Refresh();
    return strategy.Decide(0.0f);
}

// Neither BLUE node alone takes the neutral one; the two together do.
TEST(AutoPlayerProfileStrategyTest, OneNodePerDragLeavesATargetTwoWouldTake) {
    const std::string line = R"({"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "BLUE"},
                                {"q": 0, "r": 2, "owner": "NEUTRAL"})";
    const PlayerProfiles profiles;
    const auto strong = FirstMove(profiles.Strong, line, {9, 9, 5});
    ASSERT_TRUE(strong);
    EXPECT_EQ(strong->Sources, (std::vector<int>{1, 0}));
    EXPECT_FALSE(FirstMove(profiles.Novice, line, {9, 9, 5}));
}

// All at TOP: the full middle node has only own neighbours, and the neutral node at the end is
// too strong to take, so the only move is the middle node's units going to the front.
TEST(AutoPlayerProfileStrategyTest, InnerUnitsStayWhenTheProfileDoesNotMoveThem) {
    const std::string line = R"({"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "BLUE"},
                                {"q": 0, "r": 2, "owner": "BLUE"}, {"q": 0, "r": 3, "owner": "NEUTRAL"})";
    const std::vector<int> units{10, 50, 10, 50};
    const auto strong = FirstMove(PlayerProfile{}, line, units, true);
    ASSERT_TRUE(strong);
    EXPECT_EQ(strong->Sources, (std::vector<int>{1}));
    EXPECT_EQ(strong->Target, 2);
    EXPECT_FALSE(FirstMove(PlayerProfile{.MovesInnerUnits = false}, line, units, true));
}

}  // namespace
