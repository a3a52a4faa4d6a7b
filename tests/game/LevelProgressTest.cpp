// The campaign's progress around the levels: each level's record in the preference store (read
// field by field, a bad field costing only itself), the stars of a win, which levels the level
// select opens, and the numbers the end-of-level summary shows from a level's report.
#include "Gameplay/LevelStars.h"
#include "Gameplay/UI/Screen/LevelSelectView.h"
#include "Gameplay/UI/Screen/LevelSummaryView.h"
#include "Services/Data/Player/LevelRecords.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::LevelReport;
using Gameplay::UI::Screen::LevelSelectView;
using Gameplay::UI::Screen::LevelSummaryView;
using Services::Data::Player::LevelRecord;
using Services::Data::Player::LevelRecords;
using State = LevelSelectView::LevelState;

// Members are constructed in the order they are declared, so the world exists before the records
// and outlives them. Keep that order when adding members.
class LevelRecordsTest : public testing::Test {
protected:
    LevelRecordsTest() { _world.GetLogger().SetEcho(false); }

    Engine::World _world;
    LevelRecords _records;
};

// The second win is slower and has fewer stars, so it must change nothing; the third is better in
// both. RecordWin returns the merged record, and reading it again with Get shows that the same
// time was stored.
TEST_F(LevelRecordsTest, AWinKeepsTheBestTimeAndTheMostStars) {
    EXPECT_FALSE(_records.Get("Level_01").Won);
    _records.RecordWin("Level_01", 80.0f, 2);
    _records.RecordWin("Level_01", 95.0f, 1);
    const LevelRecord record = _records.RecordWin("Level_01", 60.0f, 3);
    EXPECT_TRUE(record.Won);
    EXPECT_FLOAT_EQ(record.BestTime, 60.0f);
    EXPECT_EQ(record.Stars, 3);
    EXPECT_FLOAT_EQ(_records.Get("Level_01").BestTime, 60.0f);
    EXPECT_FALSE(_records.Get("Level_02").Won) << "one record per level";
}

// Three degrees of damage: text that isn't JSON, JSON that isn't an object, and an object whose
// field has the wrong type. The log check includes the stored text, so a line left by an earlier
// turn of the loop can't satisfy a later one.
TEST_F(LevelRecordsTest, AnUnreadableRecordCountsAsNeverWonAndIsLoggedWithItsKeyAndValue) {
    _world.GetLogger().StartCapture();
    for (const char* stored : {"not json", "5", R"({"won": "yes"})"}) {
        Engine::Prefs::SetString("LevelRecord.Level_03", stored);
        EXPECT_FALSE(_records.Get("Level_03").Won) << stored;
        EXPECT_TRUE(_world.GetLogger().HasLineContaining(std::string("LevelRecord.Level_03 holds '") + stored))
            << stored;
    }
}

// One bad field costs that field alone: the rest of the record reads as stored.
struct FieldCase {
    const char* name;
    const char* stored;
    // The expected record, in the order won, best time, stars, unlocked. The curve is left out
    // because it reads as empty in every case.
    LevelRecord read;
    const char* loggedField;
};

// LevelRecordsTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LevelRecordFieldTest : public LevelRecordsTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(LevelRecordFieldTest, ABadFieldReadsAsItsDefaultAndIsLogged) {
    const FieldCase& c = GetParam();
    _world.GetLogger().StartCapture();
    Engine::Prefs::SetString("LevelRecord.Level_03", c.stored);
    const LevelRecord read = _records.Get("Level_03");
    EXPECT_EQ(read.Won, c.read.Won);
    EXPECT_FLOAT_EQ(read.BestTime, c.read.BestTime);
    EXPECT_EQ(read.Stars, c.read.Stars);
    EXPECT_EQ(read.Unlocked, c.read.Unlocked);
    // The curve is either absent or bad in these cases. One value above a hundred drops the whole
    // curve, not just that value.
    EXPECT_TRUE(read.BestCurve.empty());
    EXPECT_TRUE(_world.GetLogger().HasLineContaining(std::string("its \"") + c.loggedField + "\" is not"));
}

// Bad values fall back to the default and are not clamped or rounded: 4 stars read as 0, not 3,
// and 2.5 as 0, not 2. 1e20 doesn't fit an int and 1e300 doesn't fit a float, so the range has to
// be checked before the conversion. In "WonAsText" the stars and the unlock survive although the
// win is lost.
INSTANTIATE_TEST_SUITE_P(
    Fields, LevelRecordFieldTest,
    testing::Values(
        FieldCase{"StarsFarOutOfRange",
                  R"({"won": true, "best_time": 12.5, "stars": 1e20})",
                  {true, 12.5f, 0, false},
                  "stars"},
        FieldCase{"StarsAboveThree", R"({"won": true, "stars": 4, "unlocked": true})", {true, 0.0f, 0, true}, "stars"},
        FieldCase{"StarsNotWhole", R"({"won": true, "stars": 2.5})", {true, 0.0f, 0, false}, "stars"},
        FieldCase{"NegativeTime", R"({"won": true, "best_time": -3, "stars": 2})", {true, 0.0f, 2, false}, "best_time"},
        FieldCase{"TimeBeyondAnyFloat",
                  R"({"won": true, "best_time": 1e300, "stars": 1})",
                  {true, 0.0f, 1, false},
                  "best_time"},
        FieldCase{"WonAsText", R"({"won": "yes", "stars": 3, "unlocked": true})", {false, 0.0f, 3, true}, "won"},
        FieldCase{"CurveAboveAHundred",
                  R"({"won": true, "stars": 1, "best_curve": [10, 101]})",
                  {true, 0.0f, 1, false},
                  "best_curve"},
        FieldCase{"CurveNotAList",
                  R"({"won": true, "stars": 1, "best_curve": "50,60"})",
                  {true, 0.0f, 1, false},
                  "best_curve"},
        FieldCase{
            "UnlockedAsNumber", R"({"won": true, "stars": 1, "unlocked": 1})", {true, 0.0f, 1, false}, "unlocked"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StarsCase {
    float time;
    int stars;
};

class LevelStarsTest : public testing::TestWithParam<StarsCase> {};

// With a par of 60, three stars go up to and including 60, two up to and including 120, and one
// beyond that. The cases sit on both limits and just past them.
TEST_P(LevelStarsTest, AWinIsMeasuredAgainstParTime) {
    EXPECT_EQ(Gameplay::LevelStars::ForWin(GetParam().time, 60.0f), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Times, LevelStarsTest,
                         testing::Values(StarsCase{30.0f, 3}, StarsCase{60.0f, 3}, StarsCase{60.5f, 2},
                                         StarsCase{120.0f, 2}, StarsCase{121.0f, 1}),
                         [](const auto& info) {
                             // A test name can't hold a decimal point, so the time is given in
                             // tenths: 60.5 becomes "Tenths605". Two times that agree to the tenth
                             // would clash.
                             return "Tenths" + std::to_string(static_cast<int>(info.param.time * 10));
                         });

// The four mixes of won and bought that the cases below are built from.
LevelRecord Won() { return {true, 50.0f, 2, false}; }
LevelRecord Unbeaten() { return {}; }
LevelRecord Bought() { return {false, 0.0f, 0, true}; }
LevelRecord BoughtAndWon() { return {true, 50.0f, 1, true}; }

struct OpenCase {
    const char* name;
    std::vector<LevelRecord> records;
    // Index into the records, counted from zero; the expected states hold one entry per record.
    size_t current;
    std::vector<State> states;
};

class LevelSelectStatesTest : public testing::TestWithParam<OpenCase> {};

// Open: the first level, every won or bought level and the level after a win.
TEST_P(LevelSelectStatesTest, OpenLevelsFollowTheOneRule) {
    EXPECT_EQ(LevelSelectView::States(GetParam().records, GetParam().current), GetParam().states);
}

// The current level shows as CURRENT even when it is already won, as in "ReplayingAnEarlierLevel".
// Buying a level opens that level alone: in "BoughtPastAHardLevel" the last one stays locked
// because the bought one isn't won. Once a bought level is won, the next one opens like any other.
// In the last case level 2 stays locked since level 1 isn't won, yet level 3 keeps its own win.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelSelectStatesTest,
    testing::Values(
        OpenCase{
            "FreshInstall", {Unbeaten(), Unbeaten(), Unbeaten()}, 0, {State::CURRENT, State::LOCKED, State::LOCKED}},
        OpenCase{"TwoWon",
                 {Won(), Won(), Unbeaten(), Unbeaten()},
                 2,
                 {State::WON, State::WON, State::CURRENT, State::LOCKED}},
        OpenCase{"ReplayingAnEarlierLevel", {Won(), Won(), Unbeaten()}, 0, {State::CURRENT, State::WON, State::OPEN}},
        OpenCase{"BoughtPastAHardLevel",
                 {Won(), Unbeaten(), Bought(), Unbeaten()},
                 1,
                 {State::WON, State::CURRENT, State::OPEN, State::LOCKED}},
        OpenCase{"AllWon", {Won(), Won()}, 0, {State::CURRENT, State::WON}},
        OpenCase{"ABoughtWinOpensTheLevelAfterIt",
                 {Won(), Unbeaten(), BoughtAndWon(), Unbeaten(), Unbeaten()},
                 3,
                 {State::WON, State::OPEN, State::WON, State::CURRENT, State::LOCKED}},
        OpenCase{"AWonLevelBehindALockedOneStaysOpen",
                 {Won(), Unbeaten(), Unbeaten(), Won()},
                 1,
                 {State::WON, State::CURRENT, State::LOCKED, State::WON}}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is an index counted from zero, here 2, and is empty when nothing is locked.
TEST(LevelSelectUnlockTest, CoinsUnlockOnlyTheFirstLockedLevel) {
    EXPECT_EQ(LevelSelectView::Unlockable({State::WON, State::CURRENT, State::LOCKED, State::LOCKED}), 2u);
    EXPECT_EQ(LevelSelectView::Unlockable({State::WON, State::CURRENT}), std::nullopt);
}

// Seconds are cut, not rounded: 65.9 shows as 1:05. Minutes have no leading zero and seconds have
// two digits. Two stars show as two filled ones and a hollow one.
TEST(LevelSummaryViewTest, ShowsTimesAndStarsAsThePlayerReadsThem) {
    EXPECT_EQ(LevelSummaryView::FormatTime(0.4f), "0:00");
    EXPECT_EQ(LevelSummaryView::FormatTime(65.9f), "1:05");
    EXPECT_EQ(LevelSummaryView::FormatTime(600.0f), "10:00");
    EXPECT_EQ(LevelSummaryView::FormatStars(2), "\u2605\u2605\u2606");
}

// Ten samples over four columns: each column is the mean of the samples it covers, and together
// the columns cover every sample once.
TEST(LevelSummaryViewTest, ChartColumnsAverageTheSamplesTheyCover) {
    LevelReport report;
    // Player rises by 10 per sample while Opponent falls by 10, so a column that took the wrong
    // samples would give another mean.
    for (int i = 0; i < 10; ++i) report.Samples.push_back({static_cast<float>(i), i * 10, 100 - i * 10, 5});
    // The spans follow from whole-number division, 10 * column / 4, which gives the bounds 0, 2,
    // 5, 7 and 10. Column 1 is then (20 + 30 + 40) / 3 = 30.
    EXPECT_EQ(LevelSummaryView::ColumnSample(report, 0, 4).Player, 5);     // samples 0, 1
    EXPECT_EQ(LevelSummaryView::ColumnSample(report, 1, 4).Player, 30);    // samples 2, 3, 4
    EXPECT_EQ(LevelSummaryView::ColumnSample(report, 3, 4).Opponent, 20);  // samples 7, 8, 9
    EXPECT_EQ(LevelSummaryView::ColumnSample(report, 3, 4).Neutral, 5);
    // A report without samples gives 0; there is nothing to divide by.
    EXPECT_EQ(LevelSummaryView::ColumnSample({}, 0, 4).Player, 0);
    report.Samples.resize(2);
    // With two samples the last of four columns falls on sample 1, whose Player is 10. A column
    // must take at least one sample, even where its bounds coincide.
    EXPECT_EQ(LevelSummaryView::ColumnSample(report, 3, 4).Player, 10) << "more columns than samples repeat them";
}

}  // namespace
