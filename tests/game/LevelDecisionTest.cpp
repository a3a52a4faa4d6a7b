// How a level that neither side finishes is decided anyway: the opponent concedes once plainly
// beaten for long enough, and the time limit gives the level to the side with more units, then
// more nodes, then the opponent. On small line maps whose units stay as set, and end to end
// through `hexclash sim` on the classic levels.
#include "MapFixture.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

#include "Gameplay/AI/Concession.h"
#include "Gameplay/Level/TimeLimit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Core::RaceType;

// The levels as they were when these runs were measured, kept as fixtures.
const std::string CLASSIC = Testing::Quoted(HEXCLASH_TEST_DATA "/classic");

std::string LineLayout(const std::vector<const char*>& owners) {
    std::string nodes;
    for (size_t i = 0; i < owners.size(); ++i)
        nodes += (i ? ", " : "") + std::string(R"({"q": 0, "r": )") + std::to_string(i) + R"(, "owner": ")" +
                 owners[i] + "\"}";
    return R"({"nodes": [)" + nodes + "]}";
}

struct Board {
    std::vector<const char*> owners;
    std::vector<int> units;
};

class LevelDecisionTest : public ::testing::Test {
protected:
    void Build(const Board& board) {
        _map.AutoUpdate = false;
        _map.Build(LineLayout(board.owners));
        for (size_t i = 0; i < board.units.size(); ++i) _map.SetUnits(static_cast<int>(i), board.units[i]);
        _map.Map().SetWinnerEvent().Add(this, [this](RaceType winner) { _winner = winner; });
    }

    Testing::MapFixture _map;
    Services::Data::GameSettings::DecisionSettings _settings{
        .TimeLimit = 100.0f, .ConcedeShare = 0.25f, .ConcedeAfter = 15.0f};
    std::optional<RaceType> _winner;
};

struct ConcessionCase {
    const char* name;
    Board board;
    bool beaten;
};

class ConcessionTest : public LevelDecisionTest, public ::testing::WithParamInterface<ConcessionCase> {};

TEST_P(ConcessionTest, TheOpponentIsBeatenOnlyWhenFewOfTheNodesAndFewOfTheUnitsAreLeftToIt) {
    Build(GetParam().board);
    const Gameplay::AI::Concession concession(_settings, _map.Map(), RaceType::BLUE, RaceType::RED);
    EXPECT_EQ(concession.IsPlainlyBeaten(), GetParam().beaten);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ConcessionTest,
    ::testing::Values(
        ConcessionCase{
            "OneNodeOfFiveAndAFewUnits", {{"BLUE", "BLUE", "BLUE", "BLUE", "RED"}, {20, 20, 20, 20, 2}}, true},
        // A third of the units: still a fight.
        ConcessionCase{"OneNodeButManyUnits", {{"BLUE", "BLUE", "BLUE", "BLUE", "RED"}, {10, 10, 10, 10, 20}}, false},
        ConcessionCase{"FewUnitsButHalfTheNodes", {{"BLUE", "BLUE", "RED", "RED"}, {20, 20, 2, 2}}, false},
        // The player has taken little of a mostly free map yet.
        ConcessionCase{"MostOfTheMapStillFree",
                       {{"BLUE", "BLUE", "BLUE", "BLUE", "RED", "NONE", "NONE", "NEUTRAL", "NEUTRAL"},
                        {20, 20, 20, 20, 2, 0, 0, 5, 5}},
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDecisionTest, TheOpponentConcedesOnceBeatenWithoutABreakForTheWholeWait) {
    Build({{"BLUE", "BLUE", "BLUE", "BLUE", "RED"}, {20, 20, 20, 20, 2}});
    Gameplay::AI::Concession concession(_settings, _map.Map(), RaceType::BLUE, RaceType::RED);
    concession.OnFrame(0.0f);
    const auto setUnits = [this](int player, int opponent) {
        for (int node = 0; node < 4; ++node) _map.SetUnits(node, player);
        _map.SetUnits(4, opponent);
    };
    setUnits(10, 20);  // it fights back: a third of the units, and the wait starts again
    concession.OnFrame(10.0f);
    setUnits(20, 2);
    concession.OnFrame(11.0f);
    concession.OnFrame(25.0f);
    EXPECT_FALSE(_winner) << "beaten for 14 s only";
    concession.OnFrame(26.0f);
    EXPECT_EQ(_winner, RaceType::BLUE);
}

struct LeaderCase {
    const char* name;
    Board board;
    RaceType leader;
    std::vector<RaceType> bots{RaceType::RED};
};

class TimeLimitTest : public LevelDecisionTest, public ::testing::WithParamInterface<LeaderCase> {};

TEST_P(TimeLimitTest, AtTheLimitTheLeaderWins) {
    Build(GetParam().board);
    Gameplay::Level::TimeLimit limit(_settings.TimeLimit, 5.0f, _map.Map(), RaceType::BLUE, GetParam().bots);
    limit.OnFrame(104.9f);
    EXPECT_FALSE(_winner) << "the time is not up yet";
    limit.OnFrame(105.0f);
    EXPECT_EQ(_winner, GetParam().leader);
}

INSTANTIATE_TEST_SUITE_P(Boards, TimeLimitTest,
                         ::testing::Values(LeaderCase{"MoreUnits", {{"BLUE", "RED", "RED"}, {15, 7, 7}}, RaceType::BLUE},
                                           LeaderCase{"FewerUnitsOnMoreNodes",
                                                      {{"BLUE", "BLUE", "RED"}, {6, 6, 13}},
                                                      RaceType::RED},
                                           LeaderCase{"LevelUnitsMoreNodes",
                                                      {{"BLUE", "BLUE", "RED"}, {5, 5, 10}},
                                                      RaceType::BLUE},
                                           // The player must lead to win.
                                           LeaderCase{"AllLevel", {{"BLUE", "RED"}, {9, 9}}, RaceType::RED},
                                           // With two bots the player must lead the better one.
                                           LeaderCase{"SecondBotAhead",
                                                      {{"BLUE", "RED", "GREEN"}, {10, 8, 12}},
                                                      RaceType::GREEN,
                                                      {RaceType::RED, RaceType::GREEN}},
                                           LeaderCase{"AheadOfBothBots",
                                                      {{"BLUE", "RED", "GREEN"}, {13, 8, 12}},
                                                      RaceType::BLUE,
                                                      {RaceType::RED, RaceType::GREEN}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelDecisionClockTest, TheClockFaceShowsMinutesAndSecondsRoundedUp) {
    EXPECT_EQ(Gameplay::Level::TimeLimit::Face(480.0f), "8:00");
    EXPECT_EQ(Gameplay::Level::TimeLimit::Face(4.2f), "0:05");
    EXPECT_EQ(Gameplay::Level::TimeLimit::Face(-1.0f), "0:00");
}

// The slowest profile and the easy bot only hold each other on the first level: without the time
// limit the run was still undecided after ten minutes.
TEST(LevelDecisionGameTest, AStalledLevelIsDecidedAtTheTimeLimit) {
    Testing::TempDirectory temp{"hexclash-decision"};
    const auto run = Testing::RunHexclash("sim --assets " + CLASSIC +
                                              " --scene Level_01 --player auto --profile novice --difficulty easy "
                                              "--duration 600 --data-dir " +
                                              Testing::Quoted((temp.Path() / "data").string()),
                                          temp.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level Level_01: player BLUE, winner BLUE at 480"), std::string::npos) << run.out;
}

// The strong player takes most of the map long before the easy bot's last node: it concedes.
TEST(LevelDecisionGameTest, APlainlyBeatenBotConcedesWithANotice) {
    Testing::TempDirectory temp{"hexclash-decision"};
    const auto run = Testing::RunHexclash(
        "sim --assets " + CLASSIC + " --scene Level_12 --player auto --difficulty easy --trace - --data-dir " +
            Testing::Quoted((temp.Path() / "data").string()),
        temp.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("ev":"notice","message":"RED CONCEDES")"), std::string::npos);
    EXPECT_NE(run.out.find(R"("ev":"end","winner":"BLUE")"), std::string::npos);
}

}  // namespace
