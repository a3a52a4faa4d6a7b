// `hexclash levels` end to end through the built program, on small assets folders made from the
// shipped configuration and the layouts of tests/data/levels_verify: the level list, a verify run
// whose levels are all won, one whose level can never be won (its two nodes lie beyond a gap),
// one clear line with status 2 for a broken folder, an unknown level, an unknown profile or a
// verify option without --verify, the same table from runs on four threads as from runs one after
// the other, and a grading of every level with every player profile, as a table or as JSON.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    // The same settings serve the level and TestLevelSettings. `layout` is pasted into the JSON
    // without escaping, so it has to be a plain name with no quotes or backslashes.
    const std::string settings =
        R"({"LevelNodeStatsSettings": {"RaceStartLevels": [{"Type": "BLUE", "StartLevel": "SIMPLE"},
           {"Type": "RED", "StartLevel": "SIMPLE"}]}, "PlayerRace": "BLUE", "AIRace": "RED"})";
    return R"({"Scenes": [{"SceneName": "Level_01", "Layout": ")" + layout + R"(", "LevelSettings": )" + settings +
           R"(}], "TestLevelSettings": )" + settings + "}";
}

// Gives each test its own assets folder, so a test may overwrite or add files without touching the
// shipped ones or those of another test.
class LevelsCommandTest : public testing::Test {
protected:
    // No scenes.json is written here. A test calls WriteLevelList before it runs the program,
    // unless the missing list is the point.
    void SetUp() override {
        fs::create_directories(_dir / "assets");
        fs::copy(fs::path(HEXCLASH_ASSETS_DIR) / "config", _dir / "assets" / "config", fs::copy_options::recursive);
        fs::copy(fs::path(HEXCLASH_TEST_DATA) / "levels_verify" / "levels", _dir / "assets" / "levels",
                 fs::copy_options::recursive);
    }

    // The temporary stream is destroyed at the end of the statement, so the text is on disk and
    // the file closed before the program starts. A second call replaces the earlier list.
    void WriteLevelList(const std::string& text) const { std::ofstream(_dir / "assets" / "scenes.json") << text; }

    // `arguments` joins the command line as it stands, so a caller that passes a path has to wrap
    // it in Quoted itself.
    Outcome Levels(const std::string& arguments) const {
        return Testing::RunHexclash("levels --assets " + Quoted((_dir / "assets").string()) + " " + arguments, _dir);
    }

    // Declared before _dir, which is initialised from its path; it also keeps the folder in place
    // for as long as the test runs.
    Testing::TempDirectory _temp{"hexclash-levels"};
    fs::path _dir = _temp.Path();
};

TEST_F(LevelsCommandTest, ListsTheTutorialThenTheLevels) {
    WriteLevelList(LevelList("Duel"));
    const Outcome outcome = Levels("");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The list written above names Level_01 alone; the program puts the tutorial in front of it.
    EXPECT_EQ(outcome.out, "Tutorial\nLevel_01\n");
}

TEST_F(LevelsCommandTest, VerifyTabulatesEveryLevelAndSucceedsWhenEachWasWon) {
    WriteLevelList(LevelList("Duel"));
    const Outcome outcome = Levels("--verify --runs 2 --duration 120 --difficulty easy");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("| Level | Wins | Median time to win (s) | Median units left |\n"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("| Tutorial | 2/2 |"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("| Level_01 | 2/2 |"), std::string::npos) << outcome.out;
}

TEST_F(LevelsCommandTest, VerifyFailsWhenALevelIsNeverWon) {
    WriteLevelList(LevelList("Gap"));
    const Outcome outcome = Levels("--verify --runs 2 --duration 120");
    // Status 3 is a sound run with a level that was not won, as opposed to 2 for bad input. One
    // such level is enough, even though the tutorial was won in both runs.
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(outcome.out.find("| Tutorial | 2/2 |"), std::string::npos) << outcome.out;
    // The table is still printed in full. With no wins there is nothing to take a median of, so
    // both columns show a dash.
    EXPECT_NE(outcome.out.find("| Level_01 | 0/2 | - | - |"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("hexclash: Level_01 was never won\n"), std::string::npos) << outcome.err;
}

// The classic first level beside the tutorial's duel: a run's result counted for the other level
// changes the table.
TEST_F(LevelsCommandTest, VerifyOnFourThreadsTabulatesWhatOneThreadDoes) {
    const fs::path classic(HEXCLASH_TEST_DATA "/classic");
    fs::copy(classic / "levels" / "Level1.json", _dir / "assets" / "levels" / "Level1.json");
    // Starting from the usual list keeps its TestLevelSettings; just the Scenes array is exchanged
    // for the first classic entry.
    nlohmann::json list = nlohmann::json::parse(LevelList("Duel"));
    list["Scenes"] = nlohmann::json::array({nlohmann::json::parse(ReadFile(classic / "scenes.json"))["Scenes"].at(0)});
    WriteLevelList(list.dump());
    const Outcome serial = Levels("--verify --runs 4 -j 1");
    const Outcome parallel = Levels("--verify --runs 4 -j 4");
    EXPECT_EQ(serial.status, 0) << serial.err;
    EXPECT_EQ(parallel.status, 0) << parallel.err;
    // Rules out the case where both tables agree merely because nothing was won.
    EXPECT_NE(serial.out.find("| Level_01 | 4/4 |"), std::string::npos) << serial.out;
    EXPECT_EQ(parallel.out, serial.out);
    // Two levels with four runs each make 8. The progress goes to the error stream, so the tables
    // on standard output can be compared byte for byte.
    EXPECT_NE(parallel.err.find("8/8 runs done"), std::string::npos) << parallel.err;
}

// A day's board: the same seed writes the same file and the same level list entry, and the board
// written is a level the game plays and the autoplayer wins.
TEST_F(LevelsCommandTest, GenerateWritesTheSameBoardForTheSameSeedAndTheBoardPlays) {
    WriteLevelList(LevelList("Duel"));
    // Written straight into the assets' levels folder, where the verify run at the end finds it as
    // a layout.
    const fs::path first = _dir / "assets" / "levels" / "Day.json";
    // The same file name in another folder: the printed entry takes its Layout from the name, so a
    // different one would make the two outputs differ for the same board.
    const fs::path second = _dir / "again" / "Day.json";
    fs::create_directories(second.parent_path());
    // The two runs also differ in their thread count, so the board may depend on the seed but not
    // on the order in which threads finish.
    const Outcome made = Levels("--generate --seed 11 --band easy -j 2 --out " + Quoted(first.string()));
    ASSERT_EQ(made.status, 0) << made.err;
    const Outcome again = Levels("--generate --seed 11 --band easy -j 1 --out " + Quoted(second.string()));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadFile(first), ReadFile(second));
    EXPECT_EQ(made.out, again.out);
    // A different seed has to give a different board; without this check a generator that ignores
    // its seed would pass.
    const Outcome other = Levels("--generate --seed 12 --band easy --out " + Quoted((_dir / "other.json").string()));
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(ReadFile(_dir / "other.json"), ReadFile(first));

    // Standard output is one JSON object that can go into Scenes unchanged. Its SceneName carries
    // the seed, and its Layout is the file name without the extension.
    const nlohmann::json row = nlohmann::json::parse(made.out);
    EXPECT_EQ(row["SceneName"], "Daily_11");
    EXPECT_EQ(row["Layout"], "Day");
    nlohmann::json list = nlohmann::json::parse(LevelList("Duel"));
    list["Scenes"] = nlohmann::json::array({row});
    WriteLevelList(list.dump());
    const Outcome verified = Levels("--verify --runs 2 --level Daily_11");
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_NE(verified.out.find("| Daily_11 | 2/2 |"), std::string::npos) << verified.out;
}

TEST_F(LevelsCommandTest, BadInputIsOneLineWithStatusTwo) {
    struct Case {
        const char* levelList;  // empty: no scenes.json at all
        const char* arguments;
        const char* expected;     // the start of the error line
        // The empty default is found at position 0 of whatever text is searched, so cases that
        // leave it out pass that check.
        const char* naming = "";  // what the line must name further on
    };
    const std::string duel = LevelList("Duel");
    // Splices two fields in front of the ordinary list: substr(1) drops its opening brace, which
    // the new prefix supplies.
    const std::string startingNowhere =
        R"({"IsLoadAppStartScene": true, "AppStartScene": "Nowhere", )" + duel.substr(1);
    // The cases hold bare pointers into `duel` and `startingNowhere`, so both strings have to stay
    // alive and unchanged until the loop is over.
    const Case cases[] = {
        {"", "", "hexclash: --assets "},
        {duel.c_str(), "--verify --level Level_02",
         "hexclash: --level Level_02: not a level of the game; did you mean Level_01?\n"},
        {duel.c_str(), "--runs 3", "hexclash: --runs requires --verify"},
        {duel.c_str(), "--verify --profile expert", "hexclash: --profile: expert not in"},
        {duel.c_str(), "--grade --profile novice", "hexclash: --profile requires --verify"},
        {duel.c_str(), "--grade --difficulty expert", "hexclash: --difficulty: expert not in"},
        {duel.c_str(), "--difficulty easy", "hexclash: --difficulty requires --verify"},
        {duel.c_str(), "--verify --json", "hexclash: --json requires --grade"},
        {duel.c_str(), "--generate --out day.json", "hexclash: --generate needs --seed S"},
        {duel.c_str(), "--generate --seed 3", "hexclash: --generate needs --out FILE.json"},
        {duel.c_str(), "--generate --seed 3 --out day.txt", "hexclash: --out day.txt: a layout file is named NAME.json"},
        {duel.c_str(), "--generate --seed 3 --band extreme --out day.json", "hexclash: --band: extreme not in"},
        {duel.c_str(), "--generate --seed 3 --runs 2 --out day.json", "hexclash: --runs requires --verify"},
        {duel.c_str(), "--band easy", "hexclash: --band requires --generate"},
        {startingNowhere.c_str(), "", "hexclash: --assets ",
         "scenes.json: AppStartScene: 'Nowhere' is not a scene of the game"},
    };
    for (const Case& c : cases) {
        // Removed before each case, so that the one with an empty list really runs without the
        // file and does not pick up an earlier one.
        fs::remove(_dir / "assets" / "scenes.json");
        if (*c.levelList) WriteLevelList(c.levelList);
        const Outcome outcome = Levels(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        // rfind with position 0 can match at the very start alone, which makes this a test for a
        // prefix.
        EXPECT_EQ(outcome.err.rfind(c.expected, 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.naming), std::string::npos) << outcome.err;
        // Exactly one newline means one complete line, with no usage text or second message after
        // it.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

TEST_F(LevelsCommandTest, AProfileOutOfRangeInTheAssetsIsOneLineNamingTheFileAndTheField) {
    WriteLevelList(LevelList("Duel"));
    // Replaces the copied profiles with a share of 2, above the upper limit of 1. The command
    // below names no profile, so the file has to be checked even when the option is absent.
    std::ofstream(_dir / "assets" / "config" / "player_profiles.json") << R"({"Novice": {"RandomTargetShare": 2}})";
    const Outcome outcome = Levels("--verify --runs 1");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err.rfind("hexclash: --assets ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("player_profiles.json: Novice.RandomTargetShare: must be between 0 and 1\n"),
              std::string::npos)
        << outcome.err;
    // The error comes before any part of the table is written.
    EXPECT_EQ(outcome.out, "");
}

// The strong profile is the autoplayer itself: naming it changes nothing.
TEST_F(LevelsCommandTest, VerifyWithAProfilePlaysAsIt) {
    WriteLevelList(LevelList("Duel"));
    const Outcome plain = Levels("--verify --runs 2 --duration 120");
    const Outcome strong = Levels("--verify --runs 2 --duration 120 --profile strong");
    const Outcome novice = Levels("--verify --runs 2 --duration 120 --profile novice");
    // Compared with the plain run and not with 0, because the point is that both runs end alike,
    // whatever the result.
    EXPECT_EQ(strong.status, plain.status) << strong.err;
    EXPECT_EQ(strong.out, plain.out);
    // Makes sure that a table was printed; otherwise the empty output of a failed run would
    // satisfy the inequality below.
    EXPECT_NE(novice.out.find("| Level | Wins |"), std::string::npos) << novice.err;
    EXPECT_NE(novice.out, plain.out) << "the novice is slower to win, if it wins at all";
}

TEST_F(LevelsCommandTest, GradeCountsEveryLevelWithEveryProfile) {
    WriteLevelList(LevelList("Duel"));
    const Outcome json = Levels("--grade --runs 2 --duration 120 --json --difficulty easy");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json grading = nlohmann::json::parse(json.out);
    EXPECT_EQ(grading.at("difficulty"), "easy");
    EXPECT_EQ(grading.at("runs"), 2);
    const nlohmann::json& cells = grading.at("cells");
    ASSERT_EQ(cells.size(), 8u) << "two levels by four profiles";
    const char* profiles[] = {"strong", "steady", "casual", "novice"};
    // Cells come level by level, with the profiles in a fixed order inside each. Cell 5, for
    // example, is Level_01 (5 is not below 4) with "steady" (5 % 4 is 1).
    for (size_t i = 0; i < cells.size(); ++i) {
        const nlohmann::json& cell = cells[i];
        EXPECT_EQ(cell.at("level"), i < 4 ? "Tutorial" : "Level_01");
        EXPECT_EQ(cell.at("profile"), profiles[i % 4]);
        // Each run falls into exactly one of the three counts, so they add up to the 2 runs asked
        // for.
        EXPECT_EQ(cell.at("won").get<int>() + cell.at("lost").get<int>() + cell.at("undecided").get<int>(), 2);
        // With both runs undecided there is no time to take a median of, and the field is then not
        // a number.
        const bool decided = cell.at("undecided") != 2;
        EXPECT_EQ(cell.at("median_decided_s").is_number(), decided) << cell;
        if (decided) {
            EXPECT_LE(cell.at("median_decided_s").get<double>(), 120.0);
        }
    }
    EXPECT_EQ(cells[0].at("won"), 2) << "the strong player wins the duel";

    const Outcome table = Levels("--grade --runs 2 --duration 120 --difficulty easy");
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out.rfind("| Level | strong | steady | casual | novice |\n|---|---|---|---|---|\n", 0), 0u)
        << table.out;
    // The first cell of a row is the strong profile, and its three numbers are won, lost and
    // undecided.
    EXPECT_NE(table.out.find("| Level_01 | 2 / 0 / 0, "), std::string::npos) << table.out;
    EXPECT_NE(table.err.find("Level_01 novice: won "), std::string::npos) << table.err;
    // Two levels, four profiles and two runs each make 16.
    EXPECT_NE(table.err.find("16/16 runs done"), std::string::npos) << table.err;
}

}  // namespace
