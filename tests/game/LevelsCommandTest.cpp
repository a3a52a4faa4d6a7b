// `hexclash levels` end to end through the built program, on small assets folders made from the
// shipped configuration and the layouts of tests/data/levels_verify: the level list, a verify run
// whose levels are all won, one whose level can never be won (its two nodes lie beyond a gap),
// and one clear line with status 2 for a broken folder, an unknown level or a verify option
// without --verify.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Outcome = Testing::ProgramOutcome;
using Testing::Quoted;
using Testing::ReadFile;

// One listed level, Level_01, over `layout`; every owner starts at SIMPLE.
std::string LevelList(const std::string& layout) {
    const std::string settings =
        R"({"LevelNodeStatsSettings": {"RaceStartLevels": [{"Type": "BLUE", "StartLevel": "SIMPLE"},
           {"Type": "RED", "StartLevel": "SIMPLE"}]}, "PlayerRace": "BLUE", "AIRace": "RED"})";
    return R"({"Scenes": [{"SceneName": "Level_01", "Layout": ")" + layout + R"(", "LevelSettings": )" + settings +
           R"(}], "TestLevelSettings": )" + settings + "}";
}

class LevelsCommandTest : public testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("hexclash_levels_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "assets");
        fs::copy(fs::path(HEXCLASH_ASSETS_DIR) / "config", _dir / "assets" / "config", fs::copy_options::recursive);
        fs::copy(fs::path(HEXCLASH_TEST_DATA) / "levels_verify" / "levels", _dir / "assets" / "levels",
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(_dir); }

    void WriteLevelList(const std::string& text) const { std::ofstream(_dir / "assets" / "scenes.json") << text; }

    Outcome Levels(const std::string& arguments) const {
        return Testing::RunHexclash("levels --assets " + Quoted((_dir / "assets").string()) + " " + arguments, _dir);
    }

    fs::path _dir;
};

TEST_F(LevelsCommandTest, ListsTheTutorialThenTheLevels) {
    WriteLevelList(LevelList("Duel"));
    const Outcome outcome = Levels("");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "Tutorial\nLevel_01\n");
}

TEST_F(LevelsCommandTest, VerifyTabulatesEveryLevelAndSucceedsWhenEachWasWon) {
    WriteLevelList(LevelList("Duel"));
    const Outcome outcome = Levels("--verify --runs 2 --duration 120");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("| Level | Wins | Median time to win (s) | Median units left |\n"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("| Tutorial | 2/2 |"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("| Level_01 | 2/2 |"), std::string::npos) << outcome.out;
}

TEST_F(LevelsCommandTest, VerifyFailsWhenALevelIsNeverWon) {
    WriteLevelList(LevelList("Gap"));
    const Outcome outcome = Levels("--verify --runs 2 --duration 120");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(outcome.out.find("| Tutorial | 2/2 |"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("| Level_01 | 0/2 | - | - |"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("hexclash: Level_01 was never won\n"), std::string::npos) << outcome.err;
}

TEST_F(LevelsCommandTest, BadInputIsOneLineWithStatusTwo) {
    struct Case {
        const char* levelList;  // empty: no scenes.json at all
        const char* arguments;
        const char* expected;   // the start of the error line
    };
    const std::string duel = LevelList("Duel");
    const Case cases[] = {
        {"", "", "hexclash: --assets "},
        {duel.c_str(), "--verify --level Level_02", "hexclash: --level Level_02: not a level of the game\n"},
        {duel.c_str(), "--runs 3", "hexclash: --runs requires --verify"},
    };
    for (const Case& c : cases) {
        fs::remove(_dir / "assets" / "scenes.json");
        if (*c.levelList) WriteLevelList(c.levelList);
        const Outcome outcome = Levels(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        EXPECT_EQ(outcome.err.rfind(c.expected, 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

} // namespace
