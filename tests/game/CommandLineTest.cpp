// The program's manners on the command line, through the built binary: standard output carries
// only what the command is for (the game's log goes to the log file in the data directory, and to
// standard error with --verbose), a wrong value is one short line with status 2, an output that
// cannot be written fails the run, and a copied or installed program plays the assets beside it.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Outcome = Testing::ProgramOutcome;
using Testing::Quoted;
using Testing::ReadFile;

const std::string DUEL = std::string(HEXCLASH_TEST_DATA) + "/scenarios/duel.json";
constexpr const char* START_BANNER = "[S T A R T   G A M E]";

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The program's own error lines, which start with its name.
std::vector<std::string> ErrorLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("hexclash", 0) == 0) lines.push_back(line);
    return lines;
}

class CommandLineTest : public testing::Test {
protected:
    // `arguments` with DUEL standing for the duel scenario and SCRATCH for this test's folder.
    Outcome Hexclash(std::string arguments, const std::string& standardOutput = "") const {
        Replace(arguments, "DUEL", Quoted(DUEL));
        Replace(arguments, "SCRATCH", _dir.string());
        return Testing::RunHexclash(arguments, _dir, standardOutput);
    }

    // The game's assets with the level list cut to its first `levels` levels, at `directory`.
    void CopyAssets(const fs::path& directory, size_t levels) const {
        fs::create_directories(directory.parent_path());
        fs::copy(fs::path(HEXCLASH_ASSETS_DIR), directory, fs::copy_options::recursive);
        nlohmann::json list = nlohmann::json::parse(ReadFile(directory / "scenes.json"));
        list["Scenes"].erase(list["Scenes"].begin() + static_cast<std::ptrdiff_t>(levels), list["Scenes"].end());
        std::ofstream(directory / "scenes.json") << list.dump(2);
    }

    static void Replace(std::string& text, const std::string& word, const std::string& with) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size()))
            text.replace(at, word.size(), with);
    }

    Testing::TempDirectory _scratch{"hexclash_cli"};
    const fs::path _dir = _scratch.Path();
};

TEST_F(CommandLineTest, VersionNamesTheProgram) {
    const Outcome run = Hexclash("--version");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("hexclash ", 0), 0u) << run.out;
    EXPECT_EQ(LineCount(run.out), 1) << run.out;
}

TEST_F(CommandLineTest, TheGameLogGoesToTheLogFileAndOnlyWithVerboseToStandardError) {
    const Outcome quiet = Hexclash("sim --scene Boot --duration 1 --data-dir SCRATCH/data");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out.find(START_BANNER), std::string::npos) << quiet.out;
    EXPECT_NE(quiet.out.find("--scene Boot: 60 frames"), std::string::npos) << quiet.out;
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(ReadFile(_dir / "data" / "hexclash.log").find(START_BANNER), std::string::npos);

    const Outcome verbose = Hexclash("sim --scene Boot --duration 1 --data-dir SCRATCH/data --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find(START_BANNER), std::string::npos) << verbose.err;
    EXPECT_EQ(verbose.out.find(START_BANNER), std::string::npos) << verbose.out;
}

struct Refusal {
    const char* name;
    std::string arguments;  // DUEL: the duel scenario; SCRATCH: the test's folder
    std::string expected;   // in the one line on standard error
};

class CommandLineRefusalTest : public CommandLineTest, public testing::WithParamInterface<Refusal> {};

// One short line: a limit of the type ("1.79769e+308", or its 309 digits) is no help to anyone.
TEST_P(CommandLineRefusalTest, ExitsWithStatusTwoAndOneShortLine) {
    fs::create_directories(_dir / "empty");
    const Outcome run = Hexclash(GetParam().arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    std::string line = run.err;
    Replace(line, _dir.string(), "SCRATCH");
    EXPECT_LT(line.size(), 160u) << run.err;
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusalTest,
    testing::Values(
        Refusal{"NegativeFrames", "play --frames -3", "--frames: must be at least 0 (not -3)"},
        Refusal{"DtNotANumber", "sim --scenario DUEL --dt nan", "--dt: must be from 0.0001 to 1 (not nan)"},
        Refusal{"DurationNotANumber", "sim --scenario DUEL --duration nan", "--duration: must be from 0 to 86400"},
        Refusal{"DtTooSmallToCount", "sim --scenario DUEL --dt 1e-300 --duration 1", "--dt: must be from 0.0001 to 1"},
        Refusal{"DtOfDays", "sim --scenario DUEL --dt 5e5", "--dt: must be from 0.0001 to 1"},
        Refusal{"VerifyDurationNotANumber", "levels --verify --duration nan", "--duration: must be from 1 to 86400"},
        Refusal{"BothJsonOutputsOnStandardOutput", "sim --scenario DUEL --trace - --stats -",
                "only one of them can go to standard output"},
        Refusal{"MissingFont", "play --font SCRATCH/none.ttf --frames 1 --screenshot SCRATCH/s.png",
                "none.ttf: no such file"},
        Refusal{"FontThatIsNoFont", "play --font DUEL --frames 1 --screenshot SCRATCH/s.png",
                "duel.json: cannot be opened as a font"},
        Refusal{"PlayAssetsWithoutContent", "play --assets SCRATCH/empty --frames 1 --screenshot SCRATCH/s.png",
                "empty/config/game_process.json: cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnwritableOutput {
    const char* name;
    std::string arguments;
    std::string standardOutput;  // where standard output goes; empty: a file of the test
    std::string expected;
};

class CommandLineOutputTest : public CommandLineTest, public testing::WithParamInterface<UnwritableOutput> {};

// Standard error may hold the run's summary (when standard output was to carry JSON) besides the
// one error line.
TEST_P(CommandLineOutputTest, AnOutputThatCannotBeWrittenFailsTheRunInOneLine) {
    const Outcome run = Hexclash(GetParam().arguments, GetParam().standardOutput);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> errors = ErrorLines(run.err);
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_NE(errors.front().find(GetParam().expected), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOutputTest,
    testing::Values(UnwritableOutput{"Statistics", "sim --scenario DUEL --duration 1 --stats /dev/full", "",
                                     "--stats /dev/full: cannot be written: No space left on device"},
                    UnwritableOutput{"Trace", "sim --scenario DUEL --duration 1 --trace /dev/full", "",
                                     "--trace /dev/full: cannot be written"},
                    UnwritableOutput{"TraceOnStandardOutput", "sim --scenario DUEL --duration 1 --trace -", "/dev/full",
                                     "--trace -: cannot be written"},
                    UnwritableOutput{"Summary", "sim --scenario DUEL --duration 1", "/dev/full",
                                     "standard output: cannot be written"},
                    UnwritableOutput{"LevelList", "levels", "/dev/full", "standard output: cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

// Installed, the program is PREFIX/bin/hexclash with the assets in PREFIX/share/hexclash; copied
// by hand, the assets folder sits beside it and comes first.
TEST_F(CommandLineTest, AMovedProgramPlaysTheAssetsBesideIt) {
    const fs::path program = _dir / "bin" / "hexclash";
    fs::create_directories(program.parent_path());
    fs::copy_file(HEXCLASH_BINARY, program);
    CopyAssets(_dir / "share" / "hexclash", 1);
    const Outcome installed = Testing::RunProgram(program.string(), "levels", _dir);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.out, "Tutorial\nLevel_01\n");

    CopyAssets(_dir / "bin" / "assets", 2);
    const Outcome beside = Testing::RunProgram(program.string(), "levels", _dir);
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(beside.out, "Tutorial\nLevel_01\nLevel_02\n");
}

TEST_F(CommandLineTest, PlayPlaysTheAssetsFolderItIsGiven) {
    CopyAssets(_dir / "assets", 1);
    const Outcome listed =
        Hexclash("play --assets SCRATCH/assets --scene Level_01 --frames 1 --screenshot SCRATCH/s.png");
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_TRUE(fs::exists(_dir / "s.png"));
    const Outcome unlisted =
        Hexclash("play --assets SCRATCH/assets --scene Level_02 --frames 1 --screenshot SCRATCH/s.png");
    EXPECT_EQ(unlisted.status, 2) << unlisted.err;
    EXPECT_NE(unlisted.err.find("--scene Level_02: no such scene"), std::string::npos) << unlisted.err;
}

}  // namespace
