// The player's money, points, index and tutorial flags live in the preference store: defaults when
// absent, values shared by every DataManager, and kept across a restart of the store.
#include "Services/Data/DataManager.h"
#include "TempDirectory.h"
#include "Util/ConstPrm.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Services::Data::DataManager;

// Checks that player values pass straight through to the preference store. Each DataManager reads
// and writes the store of the current world, so one instance sees what another wrote, and raw
// preference keys can be set or read beside it. The restart test replaces the world as well, with
// a file as the one thing both worlds share.
class PlayerDataTest : public testing::Test {
protected:
    PlayerDataTest() { _world.GetLogger().SetEcho(false); }

private:
    Engine::World _world;
};

TEST_F(PlayerDataTest, FreshInstallReadsTheDefaults) {
    const DataManager data;
    // The argument is the amount to report when no money has been stored.
    EXPECT_EQ(data.Bank.GetAmountMoney(100), 100);
    EXPECT_EQ(data.PlayerStats.GetPointAmount(), 0);
    EXPECT_EQ(data.PlayerStats.GetScraperIndex(), 0);
    EXPECT_FALSE(data.LevelTutorial.IsTutorialCompleted());
    EXPECT_FALSE(data.LevelTutorial.IsTutorialStarted());
}

TEST_F(PlayerDataTest, WritesGoToTheStoreAndEveryDataManagerSeesThem) {
    DataManager writer;
    writer.Bank.SaveMoney(5);
    writer.PlayerStats.SetPoints(42);
    writer.PlayerStats.SetScraperIndex(3);
    writer.LevelTutorial.GameTutorialStart();
    writer.LevelTutorial.GameTutorialCompleted();

    const DataManager reader;
    EXPECT_EQ(reader.Bank.GetAmountMoney(100), 5);
    // A different fallback gives the same 5, so the stored amount wins over the argument.
    EXPECT_EQ(reader.Bank.GetAmountMoney(0), 5);
    EXPECT_EQ(reader.PlayerStats.GetPointAmount(), 42);
    EXPECT_EQ(reader.PlayerStats.GetScraperIndex(), 3);
    EXPECT_TRUE(reader.LevelTutorial.IsTutorialStarted());
    EXPECT_TRUE(reader.LevelTutorial.IsTutorialCompleted());
    EXPECT_EQ(Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_BANK), 5);
    EXPECT_EQ(Engine::Prefs::GetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL), 1);
}

TEST_F(PlayerDataTest, TutorialFlagsCountOnlyTheValueOne) {
    // Created before the values are written, so the flags must be read at the time of the call.
    const DataManager data;
    for (int stored : {0, 2, -1}) {
        Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, stored);
        Engine::Prefs::SetInt(ConstPrm::PrefsKey::GAME_TUTORIAL_STARTED, stored);
        EXPECT_FALSE(data.LevelTutorial.IsTutorialCompleted()) << stored;
        EXPECT_FALSE(data.LevelTutorial.IsTutorialStarted()) << stored;
    }
}

// Uses no fixture because it needs two worlds, one after the other.
TEST(PlayerDataRestartTest, TutorialDoneSurvivesARestart) {
    const Testing::TempDirectory directory("hexclash-player-data");
    // Both worlds open this same path.
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
    {
        Engine::World world;
        world.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(file));
        // The scope ends right after this write, so the first world and its store are gone before
        // the second opens the file.
        DataManager().LevelTutorial.GameTutorialCompleted();
    }
    {
        Engine::World world;
        world.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(file));
        EXPECT_TRUE(DataManager().LevelTutorial.IsTutorialCompleted());
    }
}

}  // namespace
