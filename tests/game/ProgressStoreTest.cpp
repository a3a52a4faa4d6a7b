// Where the game keeps the player's progress. A store that cannot be used stops a headless run
// with the path and the reason and touches nothing; the window plays on after a notice. Saves that
// fail are told once on the notice banner, and a headless run whose progress went unsaved fails
// naming the store. A file-size limit is a failed write, never a process killed by a signal. A run
// of the program started at a scene by name shows the player's progress and leaves it alone. One
// game at a time plays on a data directory, and a damaged store moved aside is told with where
// the old file is kept.
#include "PlayedRun.h"
#include "ProgramRun.h"
#include "TinyGameContent.h"
#include "support/PrefsFaultSupport.h"

#include "Services/Data/Player/ProgressStore.h"
#include "Services/Data/Player/ThrowawayStore.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Services::Data::Player::ProgressStore;
using Testing::Quoted;

class ProgressStoreTest : public ::testing::Test {
protected:
    fs::path DataDirectory() const { return folder.Path() / "data"; }
    fs::path StoreFile() const { return DataDirectory() / "prefs.sqlite3"; }
    void MakeStore() {
        fs::create_directories(DataDirectory());
        Engine::SqlitePrefsStore(StoreFile()).SetInt("NextSceneName", 0);
    }
    void PutADirectoryInPlaceOfTheStore() { fs::create_directories(StoreFile()); }
    std::string HolderText() const { return "process " + std::to_string(getpid()); }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataDirectory()))
            if (entry.path().filename() != "hexclash.log" && entry.path().filename() != "hexclash.lock")
                names.push_back(entry.path().filename());
        return names;
    }

    Testing::ScratchFolder folder;
};

class NoticeRecorder {
public:
    NoticeRecorder() {
        Services::Events::EventBus<Services::Events::ShowNoticeEvent>::AddListener(this, &NoticeRecorder::OnNotice);
    }
    ~NoticeRecorder() {
        Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RemoveListener(this, &NoticeRecorder::OnNotice);
    }
    std::vector<std::string> messages;

private:
    void OnNotice(const Services::Events::ShowNoticeEvent& notice) { messages.push_back(notice.Message); }
};

TEST_F(ProgressStoreTest, AStoreTheWindowCannotUseIsToldAndPlayedOnWithoutSaving) {
    PutADirectoryInPlaceOfTheStore();
    Engine::World world;
    world.GetLogger().SetEcho(false);
    world.GetLogger().StartCapture();
    NoticeRecorder notices;

    ProgressStore::Open(world, DataDirectory(), ProgressStore::WhenUnusable::PlayUnsaved);
    Engine::Prefs::SetInt("NextSceneName", 1);

    EXPECT_EQ(notices.messages, std::vector<std::string>{"Progress is not being saved: its file is a directory"});
    EXPECT_TRUE(world.GetLogger().HasLineContaining(StoreFile().string()));
    EXPECT_TRUE(fs::is_directory(StoreFile()));
    EXPECT_EQ(Engine::Prefs::GetInt("NextSceneName"), 1) << "the run plays on with its progress in memory";
}

TEST_F(ProgressStoreTest, AStoreAHeadlessRunCannotUseStopsItNamingTheStore) {
    PutADirectoryInPlaceOfTheStore();
    Engine::World world;
    try {
        ProgressStore::Open(world, DataDirectory(), ProgressStore::WhenUnusable::Fail);
        FAIL() << "expected an error";
    } catch (const Engine::PrefsStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(StoreFile().string()), std::string::npos) << error.what();
    }
}

// The player wins a level while another program keeps the store locked: the save of the next
// level fails, the player is told once, and the run reports the store it could not save to.
TEST_F(ProgressStoreTest, SavesThatFailAreToldOnceAndReportedAtTheEnd) {
    MakeStore();
    Testing::LockHolder lock(StoreFile(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(lock.Held());
    Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
        nlohmann::json::parse(R"({"scene": "Tiny_1", "bot": false, "stop_when_decided": true, "duration": 30,
            "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})"),
        "test", Testing::TinyGameContent({"Tiny_1", "Tiny_2"}, Core::RaceType::BLUE)));
    runner.SetDataDirectory(DataDirectory());
    const Testing::PlayedRun run = Testing::PlayedRun::Of(runner);

    ASSERT_EQ(run.summary.Result(), "win");
    EXPECT_EQ(run.Values("notice", "message"),
              std::vector<nlohmann::ordered_json>{"Progress is not being saved: database is locked"});
    ASSERT_TRUE(run.summary.UnsavedProgress);
    EXPECT_NE(run.summary.UnsavedProgress->find(StoreFile().string()), std::string::npos)
        << *run.summary.UnsavedProgress;
}

// What the program itself does with a store it cannot use: exit 1 (not a signal) with one line
// naming the store and why, and nothing in the data directory moved aside or left half made.
struct UnusableStore {
    const char* name;
    bool directoryInPlace;  // else a file-size limit while the store is first made
    std::string command;
    std::string said;
};

class ProgressStoreProgramTest : public ProgressStoreTest, public ::testing::WithParamInterface<UnusableStore> {};

TEST_P(ProgressStoreProgramTest, ExitsOneNamingTheStoreAndMovesNothingAside) {
    const UnusableStore& store = GetParam();
    fs::create_directories(DataDirectory());
    if (store.directoryInPlace) PutADirectoryInPlaceOfTheStore();
    const auto before = DataFiles();
    const Testing::ProgramOutcome run =
        Testing::RunHexclash(store.command + " --data-dir " + Quoted(DataDirectory().string()), folder.Path(), "",
                             store.directoryInPlace ? "" : "ulimit -f 2;");

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(StoreFile().string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(store.said), std::string::npos) << run.err;
    EXPECT_EQ(DataFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Stores, ProgressStoreProgramTest,
                         ::testing::Values(UnusableStore{"ADirectoryInPlaceOfTheStore", true,
                                                         "sim --scene Boot --duration 1", "is a directory"},
                                           UnusableStore{"AScreenshotRunOnADirectoryInPlaceOfTheStore", true,
                                                         "play --frames 1 --screenshot never.png", "is a directory"},
                                           UnusableStore{"AFileSizeLimitWhileTheStoreIsFirstMade", false,
                                                         "sim --scene Boot --duration 1",
                                                         "cannot create the preference store"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, AHeadlessRunWhoseSavesFailedExitsOneNamingTheStore) {
    MakeStore();
    Testing::LockHolder lock(StoreFile(), "BEGIN IMMEDIATE");
    ASSERT_TRUE(lock.Held());
    const Testing::ProgramOutcome run = Testing::RunHexclash(
        "sim --scene Level_01 --player auto --data-dir " + Quoted(DataDirectory().string()), folder.Path());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("progress was not saved to the preference store " + StoreFile().string()), std::string::npos)
        << run.err;
}

// Another game (this test's process) has the directory: a headless run stops at once naming the
// directory and the process, and the store it would have shared is not even made.
TEST_F(ProgressStoreTest, AHeadlessRunOnADirectoryAnotherGameHoldsExitsOneNamingItAndTheHolder) {
    fs::create_directories(DataDirectory());
    const Engine::DataDirectoryLock otherGame(DataDirectory());
    const Testing::ProgramOutcome run = Testing::RunHexclash(
        "sim --scene Level_01 --player auto --data-dir " + Quoted(DataDirectory().string()), folder.Path());

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(DataDirectory().string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(HolderText()), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_F(ProgressStoreTest, ASecondWindowSaysTheGameIsAlreadyOpenAndPlaysWithoutSaving) {
    MakeStore();
    const Engine::DataDirectoryLock otherGame(DataDirectory());
    Engine::World world;
    world.GetLogger().SetEcho(false);
    NoticeRecorder notices;

    ProgressStore::Open(world, DataDirectory(), ProgressStore::WhenUnusable::PlayUnsaved);
    Engine::Prefs::SetInt("NextSceneName", 5);

    EXPECT_EQ(notices.messages,
              std::vector<std::string>{"Progress is not being saved: the game is already open (" + HolderText() + ")"});
    EXPECT_EQ(Engine::SqlitePrefsStore(StoreFile()).GetInt("NextSceneName"), 0)
        << "the other game's store is untouched";
}

// A store that is not a database: the run starts anew and its banner says where the old file is.
TEST_F(ProgressStoreTest, ADamagedStoreIsToldWithWhereTheOldFileIsKept) {
    fs::create_directories(DataDirectory());
    std::ofstream(StoreFile()) << "not a database, whatever it once was";
    Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
        nlohmann::json::parse(R"({"scene": "Tiny_1", "bot": false, "duration": 1})"), "test",
        Testing::TinyGameContent({"Tiny_1"}, Core::RaceType::BLUE)));
    runner.SetDataDirectory(DataDirectory());
    const Testing::PlayedRun run = Testing::PlayedRun::Of(runner);

    const std::vector<nlohmann::ordered_json> notices = run.Values("notice", "message");
    ASSERT_EQ(notices.size(), 1u) << run.text;
    const std::string message = notices.front();
    const std::string prefix = "Unreadable save moved aside; starting anew. Kept as:\n";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix);
    const fs::path keptAs = message.substr(prefix.size());
    EXPECT_EQ(keptAs.parent_path(), DataDirectory());
    EXPECT_EQ(Testing::ReadFile(keptAs), "not a database, whatever it once was");
}

// `hexclash play` started at a level by name, in a window (on the dummy video driver, with the
// player's own data directory found through XDG_DATA_HOME) and as a screenshot with --data-dir:
// the level starts, and the saved place, the record and the bank are what they were.
struct ByNameRun {
    const char* name;
    std::string arguments;  // DATA stands for the data directory
    bool isPlayersOwnDirectory;
};

class ProgressStoreByNameTest : public ProgressStoreTest, public ::testing::WithParamInterface<ByNameRun> {};

TEST_P(ProgressStoreByNameTest, ARunStartedAtALevelByNameLeavesTheProgressAlone) {
    const ByNameRun& c = GetParam();
    const fs::path data = c.isPlayersOwnDirectory ? folder.Path() / "xdg" / "hexclash" : DataDirectory();
    fs::create_directories(data);
    {
        Engine::SqlitePrefsStore store(data / "prefs.sqlite3");
        store.SetInt("NextSceneName", 0);
        store.SetInt("PlayerBank", 70);
    }
    std::string arguments = c.arguments;
    if (const size_t at = arguments.find("DATA"); at != std::string::npos)
        arguments.replace(at, 4, Quoted(data.string()));
    const Testing::ProgramOutcome run = Testing::RunHexclash(
        arguments, folder.Path(), "",
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + Quoted((folder.Path() / "xdg").string()) + " ");
    ASSERT_EQ(run.status, 0) << run.err;

    Engine::SqlitePrefsStore store(data / "prefs.sqlite3");
    EXPECT_EQ(store.GetInt("NextSceneName"), 0);
    EXPECT_EQ(store.GetInt("PlayerBank"), 70);
    EXPECT_FALSE(store.HasKey("LevelRecord.Level_03"));
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgressStoreByNameTest,
                         ::testing::Values(ByNameRun{"AWindowOnThePlayersOwnData",
                                                     "play --scene Level_03 --frames 20 "
                                                     "--size 270x480",
                                                     true},
                                           ByNameRun{"AScreenshotWithADataDirectory",
                                                     "play --scene Level_03 --frames 5 --size 108x192 --screenshot "
                                                     "/dev/null --data-dir DATA",
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Under the run: the player's values show through, the run's own changes stay in memory.
TEST(ThrowawayStoreTest, ShowsThePlayersValuesAndKeepsItsOwnChangesToItself) {
    auto player = std::make_unique<Engine::MemoryPrefsStore>();
    player->SetInt("PlayerBank", 70);
    player->SetString("LevelRecord.Level_01", "{}");
    Engine::PrefsStore& under = *player;
    Services::Data::Player::ThrowawayStore store(std::move(player));

    EXPECT_EQ(store.GetInt("PlayerBank"), 70);
    store.SetInt("PlayerBank", 20);
    store.SetInt("NextSceneName", 4);
    store.DeleteKey("LevelRecord.Level_01");
    store.Transact([&] { store.SetString("LevelRecord.Level_02", "{}"); });
    store.Save();
    EXPECT_EQ(store.GetInt("PlayerBank"), 20);
    EXPECT_EQ(store.GetInt("NextSceneName"), 4);
    EXPECT_FALSE(store.HasKey("LevelRecord.Level_01"));
    EXPECT_EQ(store.GetInt("LevelRecord.Level_02"), std::nullopt) << "a text is no integer";
    EXPECT_EQ(under.GetInt("PlayerBank"), 70);
    EXPECT_FALSE(under.HasKey("NextSceneName"));
    EXPECT_TRUE(under.HasKey("LevelRecord.Level_01"));
    EXPECT_FALSE(under.HasKey("LevelRecord.Level_02"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("PlayerBank"));
    EXPECT_TRUE(under.HasKey("PlayerBank"));
}

}  // namespace
