// Read-modify-writes of the SQLite store against another writer of the same file, and the lock
// that keeps a second game off a data directory. Two stores on one file stand for two programs:
// each read the table when it opened, so a change made outside Transact works on a stale copy.
#include "TempDirectory.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int REWARD = 50;

class PrefsTransactTest : public ::testing::Test {
protected:
    PrefsTransactTest() {
        world.GetLogger().SetEcho(false);
        world.GetLogger().StartCapture();
    }
    fs::path File() const { return dir.Path() / "prefs.sqlite3"; }

    // A win's saves, as the game makes them: the reward on the bank read now, the record, the level.
    static void PayWin(Engine::SqlitePrefsStore& store, const std::string& level, int position) {
        store.Transact([&] {
            store.SetInt("PlayerBank", store.GetInt("PlayerBank").value_or(0) + REWARD);
            store.SetString("LevelRecord." + level, R"({"won":true})");
            store.SetInt("NextSceneName", position);
        });
    }

    Testing::TempDirectory dir;
    Engine::World world;
};

TEST_F(PrefsTransactTest, TwoStoresOnOneFileEachAddTheirRewardToTheBankTheOtherSaved) {
    Engine::SqlitePrefsStore first(File());
    Engine::SqlitePrefsStore second(File());

    PayWin(first, "Level_01", 1);
    PayWin(second, "Level_02", 2);
    PayWin(first, "Level_03", 3);

    Engine::SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("PlayerBank"), 3 * REWARD);
    for (const char* level : {"Level_01", "Level_02", "Level_03"})
        EXPECT_TRUE(reopened.HasKey(std::string("LevelRecord.") + level)) << level;
    EXPECT_EQ(reopened.GetInt("NextSceneName"), 3);
    EXPECT_EQ(first.GetInt("PlayerBank"), 3 * REWARD) << "the store's own view follows the file";
}

TEST_F(PrefsTransactTest, AChangeThatThrowsLeavesTheStoreAndTheFileAsTheyWere) {
    Engine::SqlitePrefsStore store(File());
    store.SetInt("PlayerBank", 100);

    EXPECT_THROW(store.Transact([&] {
        store.SetInt("PlayerBank", 0);
        store.SetString("LevelRecord.Level_01", "{}");
        throw std::runtime_error("the change gave up");
    }),
                 std::runtime_error);

    EXPECT_EQ(store.GetInt("PlayerBank"), 100);
    EXPECT_FALSE(store.HasKey("LevelRecord.Level_01"));
    store.Save();
    EXPECT_EQ(Engine::SqlitePrefsStore(File()).GetInt("PlayerBank"), 100);
    EXPECT_FALSE(Engine::SqlitePrefsStore(File()).HasKey("LevelRecord.Level_01"));
}

// Another program holds the file's write lock: the win's saves wait in memory, all of them, and
// reach the file together, never one without the others, once it lets go.
TEST_F(PrefsTransactTest, AWinThatCannotBeWrittenWaitsWholeAndIsWrittenWholeLater) {
    Engine::SqlitePrefsStore store(File());
    store.SetInt("PlayerBank", 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    PayWin(store, "Level_01", 1);
    EXPECT_EQ(store.GetInt("PlayerBank"), 150);
    ASSERT_TRUE(store.SaveProblem());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Save();
    EXPECT_FALSE(store.SaveProblem());
    Engine::SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("PlayerBank"), 150);
    EXPECT_EQ(reopened.GetInt("NextSceneName"), 1);
    EXPECT_TRUE(reopened.HasKey("LevelRecord.Level_01"));
}

TEST_F(PrefsTransactTest, AChangeInsideAChangeIsPartOfTheOuterOne) {
    Engine::SqlitePrefsStore store(File());
    Engine::SqlitePrefsStore other(File());
    store.Transact([&] {
        store.SetInt("PlayerBank", 10);
        store.Transact([&] { store.SetInt("PlayerPoints", 3); });
        EXPECT_FALSE(other.HasKey("PlayerPoints"));
        EXPECT_EQ(Engine::SqlitePrefsStore(File()).GetInt("PlayerPoints"), std::nullopt)
            << "nothing reaches the file before the outer change commits";
    });
    Engine::SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("PlayerBank"), 10);
    EXPECT_EQ(reopened.GetInt("PlayerPoints"), 3);
}

TEST_F(PrefsTransactTest, ASecondLockOnTheDirectoryNamesItAndTheProcessHoldingIt) {
    const Engine::DataDirectoryLock first(dir.Path());
    ASSERT_TRUE(first.Held());
    try {
        Engine::DataDirectoryLock second(dir.Path());
        FAIL() << "expected the directory to be held";
    } catch (const Engine::PrefsStoreError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find(dir.Path().string()), std::string::npos) << what;
        EXPECT_NE(what.find("process " + std::to_string(getpid())), std::string::npos) << what;
        EXPECT_EQ(error.Reason(), "the game is already open (process " + std::to_string(getpid()) + ")");
    }
}

// A game that is killed lets go of the directory at once; the lock file it leaves holds nothing.
TEST_F(PrefsTransactTest, AKilledHolderLetsGoOfTheDirectory) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Engine::DataDirectoryLock held(dir.Path());
        const char byte = held.Held() ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_THROW(Engine::DataDirectoryLock(dir.Path()), Engine::PrefsStoreError);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(Engine::DataDirectoryLock(dir.Path()).Held());
    EXPECT_TRUE(fs::exists(dir.Path() / Engine::DataDirectoryLock::LOCK_FILE));
}

}  // namespace
