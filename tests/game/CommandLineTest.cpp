// The program's manners on the command line, through the built binary: standard output carries
// only what the command is for (the game's log goes to the log file in the data directory, and to
// standard error with --verbose), a wrong value is one short line with status 2, an output never
// lands on the player's files, one that cannot be written fails the run and leaves the earlier
// file whole, the program alone plays, and a copied or installed program plays the assets beside it.
#include "ProgramRun.h"
#include "TempDirectory.h"
#include "engine/platform/sdl/FontCache.h"

#include <sys/stat.h>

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
    // `arguments` (and `shellPrefix`, run before the program in its shell) with DUEL standing for
    // the duel scenario and SCRATCH for this test's folder.
    Outcome Hexclash(std::string arguments, const std::string& standardOutput = "",
                     std::string shellPrefix = "") const {
        for (std::string* text : {&arguments, &shellPrefix}) {
            Replace(*text, "DUEL", Quoted(DUEL));
            Replace(*text, "SCRATCH", _dir.string());
        }
        return Testing::RunHexclash(arguments, _dir, standardOutput, shellPrefix);
    }

    // Files being written that a run left behind.
    std::vector<fs::path> LeftoverPartials() const {
        std::vector<fs::path> partials;
        for (const auto& entry : fs::recursive_directory_iterator(_dir))
            if (entry.path().extension() == ".partial") partials.push_back(entry.path());
        return partials;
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
    EXPECT_NE(line.find(GetParam().expected), std::string::npos) << run.err;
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
                "empty/scenes.json: cannot be read"},
        Refusal{"SimFontMissing", "sim --scenario DUEL --font SCRATCH/none.ttf --screenshot SCRATCH/s.png",
                "none.ttf: no such file"},
        Refusal{"PlaySceneInAnotherCase", "play --scene level_01 --frames 1 --screenshot SCRATCH/s.png",
                "--scene level_01: no such scene; did you mean Level_01?"},
        Refusal{"VerifyLevelInAnotherCase", "levels --verify --level level_01",
                "--level level_01: not a level of the game; did you mean Level_01?"},
        Refusal{"SimPictureNamedJpeg", "sim --scenario DUEL --screenshot SCRATCH/shot.jpg",
                "--screenshot SCRATCH/shot.jpg: the picture is written as PNG, so its name must end in .png"},
        Refusal{"PlayPictureNamedJpeg", "play --frames 1 --screenshot SCRATCH/shot.JPEG", "its name must end in .png"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnwritableOutput {
    const char* name;
    std::string arguments;
    std::string standardOutput;  // where standard output goes; empty: a file of the test
    std::string shellPrefix;     // "ulimit -f 2;" for a disk that takes no more than 1 KiB
    std::string expected;
};

class CommandLineOutputTest : public CommandLineTest, public testing::WithParamInterface<UnwritableOutput> {};

constexpr const char* EARLIER = "what an earlier run wrote\n";
constexpr const char* FULL_DISK = "ulimit -f 2;";

// Standard error may hold the run's summary (when standard output was to carry JSON) besides the
// one error line. A file of an earlier run under the output's name is left whole.
TEST_P(CommandLineOutputTest, AnOutputThatCannotBeWrittenFailsTheRunInOneLine) {
    for (const char* name : {"earlier.json", "earlier.png"}) std::ofstream(_dir / name) << EARLIER;
    const Outcome run = Hexclash(GetParam().arguments, GetParam().standardOutput, GetParam().shellPrefix);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> errors = ErrorLines(run.err);
    ASSERT_EQ(errors.size(), 1u) << run.err;
    std::string expected = GetParam().expected;
    Replace(expected, "SCRATCH", _dir.string());
    EXPECT_NE(errors.front().find(expected), std::string::npos) << run.err;
    for (const char* name : {"earlier.json", "earlier.png"}) EXPECT_EQ(ReadFile(_dir / name), EARLIER) << name;
    EXPECT_EQ(LeftoverPartials(), std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOutputTest,
    testing::Values(UnwritableOutput{"Statistics", "sim --scenario DUEL --stats SCRATCH/earlier.json", "", FULL_DISK,
                                     "--stats SCRATCH/earlier.json: cannot be written: File too large"},
                    UnwritableOutput{"Trace", "sim --scenario DUEL --trace SCRATCH/earlier.json", "", FULL_DISK,
                                     "--trace SCRATCH/earlier.json: cannot be written: File too large"},
                    UnwritableOutput{"SimScreenshot",
                                     "sim --scenario DUEL --duration 1 --screenshot SCRATCH/earlier.png", "", FULL_DISK,
                                     "--screenshot SCRATCH/earlier.png: cannot be written: File too large"},
                    UnwritableOutput{"PlayScreenshot",
                                     "play --scene Level_01 --frames 1 --screenshot SCRATCH/earlier.png", "", FULL_DISK,
                                     "--screenshot SCRATCH/earlier.png: cannot be written: File too large"},
                    UnwritableOutput{"IntoAMissingFolder", "sim --scenario DUEL --stats SCRATCH/none/stats.json", "",
                                     "", "--stats SCRATCH/none/stats.json: cannot be opened for writing"},
                    UnwritableOutput{"TraceOnStandardOutput", "sim --scenario DUEL --duration 1 --trace -", "/dev/full",
                                     "", "--trace -: cannot be written"},
                    UnwritableOutput{"Summary", "sim --scenario DUEL --duration 1", "/dev/full", "",
                                     "standard output: cannot be written"},
                    UnwritableOutput{"LevelList", "levels", "/dev/full", "", "standard output: cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GuardedOutput {
    const char* name;
    std::string arguments;  // DATA: a data directory holding a won level; SCRATCH and DUEL as above
    std::string expected;
    std::string shellPrefix = "";
};

// A data directory with progress in it (DATA, the player's own when XDG_DATA_HOME is SCRATCH/xdg),
// symbolic links and a hard link to its store, an earlier output, a pipe and a folder.
class CommandLineGuardTest : public CommandLineTest, public testing::WithParamInterface<GuardedOutput> {
protected:
    void SetUp() override {
        const Outcome won = Hexclash("sim --scene Level_01 --player auto --data-dir " + Quoted(Data().string()));
        ASSERT_EQ(won.status, 0) << won.err;
        fs::create_symlink(Store(), _dir / "store-link.json");
        fs::create_symlink(Store(), _dir / "store-link.png");
        fs::create_hard_link(Store(), _dir / "store-hard-link.jsonl");
        std::ofstream(_dir / "earlier.json") << EARLIER;
        ASSERT_EQ(mkfifo((_dir / "pipe.png").c_str(), 0644), 0);
        fs::create_directories(_dir / "folder");
        _store = ReadFile(Store());
        _log = ReadFile(Data() / "hexclash.log");
        _dataFiles = DataFiles();
    }

    std::vector<fs::path> DataFiles() const {
        std::vector<fs::path> files{fs::directory_iterator(Data()), fs::directory_iterator()};
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path Data() const { return _dir / "xdg" / "hexclash"; }
    fs::path Store() const { return Data() / "prefs.sqlite3"; }

    std::string _store, _log;
    std::vector<fs::path> _dataFiles;
};

// Refused before anything is opened: status 2, one line, and every file of the player as it was.
TEST_P(CommandLineGuardTest, AnOutputOverThePlayersFilesIsRefused) {
    std::string arguments = GetParam().arguments;
    Replace(arguments, "DATA", Quoted(Data().string()));
    const Outcome run = Hexclash(arguments, "", GetParam().shellPrefix);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    std::string line = run.err;
    Replace(line, _dir.string(), "SCRATCH");
    EXPECT_NE(line.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(Store()), _store);
    EXPECT_EQ(ReadFile(Data() / "hexclash.log"), _log);
    EXPECT_EQ(ReadFile(_dir / "earlier.json"), EARLIER);
    EXPECT_TRUE(fs::is_fifo(_dir / "pipe.png"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(DataFiles(), _dataFiles);
    EXPECT_EQ(LeftoverPartials(), std::vector<fs::path>{});
}

const std::string SCENE_RUN = "sim --scene Level_01 --duration 1 --data-dir DATA";
const std::string STORE_FILE = "is a file of the preference store in";

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineGuardTest,
    testing::Values(
        GuardedOutput{"StatisticsOverTheStore", SCENE_RUN + " --stats SCRATCH/xdg/hexclash/prefs.sqlite3", STORE_FILE},
        GuardedOutput{"StatisticsOverTheStoreThroughADot", SCENE_RUN + " --stats SCRATCH/xdg/hexclash/./prefs.sqlite3",
                      STORE_FILE},
        GuardedOutput{"TraceOverTheStoreThroughAHardLink", SCENE_RUN + " --trace SCRATCH/store-hard-link.jsonl",
                      STORE_FILE},
        GuardedOutput{"StatisticsOverTheStoreThroughASymbolicLink", SCENE_RUN + " --stats SCRATCH/store-link.json",
                      STORE_FILE},
        GuardedOutput{"TraceAsTheJournalNotYetMade", SCENE_RUN + " --trace SCRATCH/xdg/hexclash/prefs.sqlite3-journal",
                      STORE_FILE},
        GuardedOutput{"StatisticsOverTheLog", SCENE_RUN + " --stats SCRATCH/xdg/hexclash/hexclash.log",
                      "is the log file of"},
        GuardedOutput{"StatisticsOverTheLock", SCENE_RUN + " --stats SCRATCH/xdg/hexclash/hexclash.lock",
                      "is the lock file of"},
        GuardedOutput{"PlayScreenshotOverTheStore",
                      "play --data-dir DATA --frames 1 --screenshot SCRATCH/store-link.png", STORE_FILE},
        GuardedOutput{"ScreenshotOverThePlayersOwnStore", "play --frames 1 --screenshot SCRATCH/store-link.png",
                      STORE_FILE, "XDG_DATA_HOME=SCRATCH/xdg "},
        GuardedOutput{"OneFileForTwoOutputs",
                      "sim --scenario DUEL --trace SCRATCH/earlier.json --stats SCRATCH/./earlier.json",
                      "--stats SCRATCH/./earlier.json: is the file of --trace too"},
        GuardedOutput{"APipe", "sim --scenario DUEL --screenshot SCRATCH/pipe.png", "pipe.png: is not a regular file"},
        GuardedOutput{"ADevice", "sim --scenario DUEL --stats /dev/full",
                      "--stats /dev/full: is not a regular file (standard output is -)"},
        GuardedOutput{"AFolder", "sim --scenario DUEL --trace SCRATCH/folder", "folder: is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its font the picture would have no word on it; `play` and `sim` both refuse, naming
// what to install. The system's font is hidden in a mount namespace of the run's own.
class CommandLineFontTest : public CommandLineTest, public testing::WithParamInterface<std::string> {};

TEST_P(CommandLineFontTest, APictureWithoutTheInterfaceFontIsRefused) {
    const std::string fonts = Engine::FontCache::DefaultFontPath().parent_path().string();
    const std::string hide =
        "unshare -m --propagation private sh -c 'mount -t tmpfs none " + Quoted(fonts) + " && exec \"$0\" \"$@\"' ";
    if (std::system(("unshare -m --propagation private true 2>/dev/null && test -d " + Quoted(fonts)).c_str()) != 0)
        GTEST_SKIP() << "no mount namespace to hide the system's font in";
    const Outcome run = Hexclash(GetParam(), "", hide);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("the interface font " + Engine::FontCache::DefaultFontPath().string() + " cannot be opened"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("install fonts-dejavu-core"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(_dir / "s.png"));
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandLineFontTest,
                         testing::Values("sim --scenario DUEL --duration 1 --screenshot SCRATCH/s.png",
                                         "play --frames 1 --screenshot SCRATCH/s.png"),
                         [](const auto& info) { return info.param.substr(0, info.param.find(' ')); });

// `hexclash` alone, as a desktop opens it: it plays in a window, and where there is no display it
// says what to do instead; the list of commands is on --help.
TEST_F(CommandLineTest, TheProgramAlonePlaysInAWindow) {
    Testing::StartedProgram game(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + Quoted((_dir / "xdg").string()), "", _dir);
    const fs::path log = _dir / "xdg" / "hexclash" / "hexclash.log";
    EXPECT_TRUE(game.WaitUntil([&] { return ReadFile(log).find("Load scene -") != std::string::npos; }))
        << game.Out() << game.Err();
    game.Signal(SIGTERM);  // the window's close
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Err();
    EXPECT_EQ(game.Out().find("Usage"), std::string::npos) << game.Out();
}

TEST_F(CommandLineTest, TheProgramAloneWithoutADisplaySaysWhatToDo) {
    const Outcome run =
        Hexclash("", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=SCRATCH/xdg ");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("no display to open a window on"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("hexclash sim"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    const Outcome help = Hexclash("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    for (const char* command : {"play", "sim", "levels"}) EXPECT_NE(help.out.find(command), std::string::npos);
}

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
