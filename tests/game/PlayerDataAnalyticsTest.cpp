// The play-statistics record in the preference store: its exact JSON form, a lossless round trip,
// a save that forces the store to the device, and stored text that is not a valid record.
#include "Services/Data/DataManager.h"
#include "Util/ConstPrm.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

namespace {

using Services::Data::Player::Analytics::AnalyticsData;
using Services::Data::Player::Analytics::AnalyticsDataProvider;
using Services::Data::Player::Analytics::StartLevelAttempt;

// Counts the writes to the device that the provider asks for.
class CountingStore : public Engine::MemoryPrefsStore {
public:
    // The count lives in the fixture, because the store itself is handed over to the world.
    explicit CountingStore(int& saves) : _saves(saves) {}
    // Counts and does nothing else; the values stay readable in memory.
    void Save() override { ++_saves; }

private:
    int& _saves;
};

// The provider is constructed before the store is installed, so it has to look the store up on
// each call. The world is declared last and destroyed first, which keeps the counter alive for as
// long as the store refers to it.
class PlayerDataAnalyticsTest : public testing::Test {
protected:
    PlayerDataAnalyticsTest() {
        _world.GetLogger().SetEcho(false);
        _world.GetLogger().StartCapture();
        _world.SetPrefs(std::make_unique<CountingStore>(saves));
    }

    // The levels and attempts are deliberately out of numeric order, so sorting them would show.
    // 12.5 has an exact binary form and prints without rounding.
    static AnalyticsData Sample() { return {{3, 1, 2}, {1}, {{2, 4}, {1, 7}}, 12.5f}; }

    const Engine::Logger& Log() { return _world.GetLogger(); }

    int saves = 0;
    AnalyticsDataProvider provider;

private:
    Engine::World _world;
};

TEST_F(PlayerDataAnalyticsTest, FreshInstallLoadsAnEmptyRecord) {
    EXPECT_EQ(provider.Load(), AnalyticsData{});
    // Loading must not write the empty record back.
    EXPECT_FALSE(Engine::Prefs::HasKey(ConstPrm::Analitycs::GAME_DATA));
}

TEST_F(PlayerDataAnalyticsTest, SavedRecordIsStoredInItsJsonFormAndWrittenAtOnce) {
    provider.Save(Sample());
    EXPECT_EQ(Engine::Prefs::GetString(ConstPrm::Analitycs::GAME_DATA),
              R"({"OpenedLevels":[3,1,2],"CompletedLevels":[1],)"
              R"("StartLevelAttempts":[{"LevelNumber":2,"Count":4},{"LevelNumber":1,"Count":7}],"GameplayTime":12.5})");
    EXPECT_EQ(saves, 1);
}

TEST_F(PlayerDataAnalyticsTest, SaveThenLoadGivesTheSameRecordInTheSameOrder) {
    provider.Save(Sample());
    // Read through a new DataManager, so the record must come from the store and not from the
    // provider that saved it.
    EXPECT_EQ(Services::Data::DataManager().AnalyticsDataProvider.Load(), Sample());
    provider.Save(AnalyticsData{});
    EXPECT_EQ(provider.Load(), AnalyticsData{});
}

TEST_F(PlayerDataAnalyticsTest, MembersMissingFromStoredTextKeepTheirInitialValues) {
    Engine::Prefs::SetString(ConstPrm::Analitycs::GAME_DATA, R"({"CompletedLevels":[4]})");
    EXPECT_EQ(provider.Load(), (AnalyticsData{{}, {4}, {}, 0.0f}));
}

TEST_F(PlayerDataAnalyticsTest, StoredTextThatIsNotARecordIsLoggedKeptAndReplacedByAnEmptyRecord) {
    // Text that does not parse, a member of the wrong type, and JSON that is not an object are
    // among the cases.
    for (const char* corrupt : {"{not json", R"({"OpenedLevels":"many"})", "[1,2]", ""}) {
        Engine::Prefs::SetString(ConstPrm::Analitycs::GAME_DATA, corrupt);
        EXPECT_EQ(provider.Load(), AnalyticsData{}) << corrupt;
        EXPECT_EQ(Engine::Prefs::GetString(ConstPrm::Analitycs::GAME_DATA), corrupt);
        ASSERT_FALSE(Log().Captured().empty()) << corrupt;
        // Captured lines add up over the loop, so the last one is checked to tie the error to this
        // round.
        EXPECT_EQ(Log().Captured().back().level, Engine::LogLevel::Error);
        EXPECT_TRUE(Log().HasLineContaining("AnalyticsGameData: the stored analytics record is not valid")) << corrupt;
    }
}

}  // namespace
