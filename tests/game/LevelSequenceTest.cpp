// The level sequence by scene name: the endless list, the saved position under "NextSceneName",
// names that are missing or listed twice, the start and tutorial scenes, and progress that outlives
// the process. Also the position-keyed manager that allows a scene to be listed twice.
#include "CaseName.h"
#include "SceneFlowTestSupport.h"
#include "TempDirectory.h"

#include "Services/Data/Player/LevelRecords.h"
#include "Services/Scenes/SceneDataManagerWithDuplicate.h"
#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using Core::RaceType;
using Services::Scenes::SceneDataManagerUnique;
using Services::Scenes::SceneDataManagerWithDuplicate;
using Testing::MakeScenesConfig;

// The value stored under this key is an int, the zero-based position in the level list, so the
// tests read and write it with GetInt and SetInt.
constexpr const char* KEY = ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME;
const char* const NOT_FOUND = "NOT SAVE SCENE: scene name not found!!!";

// Builds a world and one manager per test. A test that needs another list derives from this class
// and passes the list to the constructor.
class LevelSequenceTest : public testing::Test {
protected:
    // Each listed level and the tutorial get an empty scene, so Open can load them by name without
    // any game content.
    explicit LevelSequenceTest(std::vector<std::string> levels = {"Level_01", "Level_02", "Level_03"},
                               bool isLoadAppStartScene = true, bool isLoadTutorScene = true)
        : _manager(Testing::AddSceneDataManager(MakeScenesConfig(levels, isLoadAppStartScene, isLoadTutorScene))) {
        for (const auto& level : levels) _flow.RegisterEmpty(level);
        _flow.RegisterEmpty("Tutorial");
    }

    SceneDataManagerUnique& Manager() { return _manager; }
    // The places after these levels are open.
    static void WinLevels(const std::vector<std::string>& levels) {
        for (const std::string& level : levels) Services::Data::Player::LevelRecords().RecordWin(level, 10.0f, 3);
    }
    // Declared before _manager because members are initialised in declaration order: the world has
    // to exist when AddSceneDataManager runs in the initialiser list.
    Testing::SceneFlowWorld _flow;

private:
    SceneDataManagerUnique& _manager;
};

// An empty `saved` stands for a key that is absent, which is a different case from a stored 0.
struct NextSceneCase {
    std::optional<int> saved;
    const char* expectedScene;
    const char* expectedLine;
};

class LevelSequenceNextSceneTest : public LevelSequenceTest, public testing::WithParamInterface<NextSceneCase> {};

TEST_P(LevelSequenceNextSceneTest, NamesTheLevelAfterTheSavedOneAndWritesOnlyWhenNothingWasSaved) {
    const NextSceneCase& c = GetParam();
    // With an empty `saved` the key stays absent, so GetNextScene has to take its fallback to the
    // first level.
    if (c.saved) Engine::Prefs::SetInt(KEY, *c.saved);

    EXPECT_EQ(Manager().GetNextScene(), c.expectedScene);

    EXPECT_TRUE(_flow.Logged(c.expectedLine));
    // The default of -1 keeps an absent key from passing as position 0. With nothing saved, the
    // expected 0 was written by GetNextScene itself; with 1 saved, the value is still 1 although
    // Level_03 at position 2 was returned.
    EXPECT_EQ(Engine::Prefs::GetInt(KEY, -1), c.saved.value_or(0)) << "the caller saves, not GetNextScene";
}

// The last case wraps round: position 2 is the end of three levels, so the next one is index 0.
INSTANTIATE_TEST_SUITE_P(Saved, LevelSequenceNextSceneTest,
                         testing::Values(NextSceneCase{std::nullopt, "Level_01",
                                                       "Scene not found!!! Return is default index:0 name: Level_01"},
                                         NextSceneCase{0, "Level_02", "Return next Level Level_02 - index 1"},
                                         NextSceneCase{1, "Level_03", "Return next Level Level_03 - index 2"},
                                         NextSceneCase{2, "Level_01", "Return next Level Level_01 - index 0"}),
                         [](const auto& info) {
                             return info.param.saved ? Testing::CaseName("Saved", *info.param.saved)
                                                     : std::string("NothingSaved");
                         });

TEST_F(LevelSequenceTest, LastSavedSceneIsTheFirstLevelUntilSomethingIsSavedAndReadingWritesNothing) {
    EXPECT_EQ(Manager().GetLastSaveScene(), "Level_01");
    // Reading the last saved scene leaves the key absent, unlike GetNextScene, which stores 0 when
    // it finds nothing.
    EXPECT_FALSE(Engine::Prefs::HasKey(KEY));
    WinLevels({"Level_01", "Level_02"});

    Manager().SaveScene("Level_03");
    EXPECT_EQ(Engine::Prefs::GetInt(KEY), 2) << "the position, not the name";
    EXPECT_TRUE(_flow.Logged("[SAVE SCENE]: Level_03 index: 2"));
    EXPECT_EQ(Manager().GetLastSaveScene(), "Level_03");
}

// The tutorial is known to lie outside the list, so saving it is no fault and says nothing.
TEST_F(LevelSequenceTest, SavingANameNotInTheListWritesNothingAndWarnsUnlessItIsTheTutorial) {
    // Position 1 is stored first, so a wrong write in the loop, even of 0, would change it.
    Manager().SaveScene("Level_02");
    // "level_02" differs from a listed name just in case, which shows that names are compared
    // exactly.
    for (const char* name : {"Tutorial", "level_02", ""}) {
        Manager().SaveScene(name);
        EXPECT_EQ(Engine::Prefs::GetInt(KEY), 1) << name;
    }
    // Three names were tried and two warned: the misspelt one and the empty one.
    EXPECT_EQ(_flow.CountLogged(NOT_FOUND), 2);
}

TEST_F(LevelSequenceTest, RunningSceneGetsItsOwnSettingsAndAnUnlistedSceneTheTestSettings) {
    _flow.Open("Level_02");
    EXPECT_EQ(Manager().GetCurrentSceneLevelSettings().PlayerRace, RaceType::RED);
    _flow.Open("Level_03");
    EXPECT_EQ(Manager().GetCurrentSceneLevelSettings().PlayerRace, RaceType::BLUE);
    // The tutorial and the unlisted scene both yield NEUTRAL, so the warning in the log is what
    // tells the two cases apart.
    _flow.Open("Tutorial");
    EXPECT_EQ(Manager().GetCurrentSceneLevelSettings().PlayerRace, RaceType::NEUTRAL);
    // This has to stand before "Unlisted" is opened, since the lookup for that scene logs the very
    // line checked here.
    EXPECT_FALSE(_flow.Logged(NOT_FOUND));
    _flow.RegisterEmpty("Unlisted");
    _flow.Open("Unlisted");
    EXPECT_EQ(Manager().GetCurrentSceneLevelSettings().PlayerRace, RaceType::NEUTRAL);
    EXPECT_TRUE(_flow.Logged(NOT_FOUND));
}

TEST_F(LevelSequenceTest, StoredPositionBeyondTheListPlaysTheFirstLevelAndKeepsWhatWasStored) {
    // The list has three entries, so 7 points past its end. The fallback counts as position 0, not
    // as nothing saved: the last saved scene is Level_01 and the next is Level_02, where an absent
    // key would have given Level_01 as the next.
    Engine::Prefs::SetInt(KEY, 7);
    EXPECT_EQ(Manager().GetLastSaveScene(), "Level_01");
    EXPECT_EQ(Manager().GetNextScene(), "Level_02");
    EXPECT_EQ(Engine::Prefs::GetInt(KEY), 7);
    EXPECT_TRUE(_flow.LoggedContaining("outside the level list"));
}

TEST_F(LevelSequenceTest, SecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsAnswering) {
    Engine::Ref<Engine::GameObject> copy;
    // The callback runs when the scene is opened and fills `copy` by reference. Its list holds
    // just "Other", so an answer from the second manager could not be mistaken for one from the
    // first.
    _flow.World.Scenes().Register("WithCopy", [&](Engine::Scene&) {
        copy = Testing::AddSceneDataManager(MakeScenesConfig({"Other"})).GetGameObject();
    });
    WinLevels({"Level_01"});
    Manager().SaveScene("Level_02");
    _flow.Open("WithCopy");
    _flow.Frames(1);

    // The reference tests false once the object it pointed to is gone, which shows that the second
    // manager's whole GameObject was removed.
    EXPECT_FALSE(copy);
    EXPECT_EQ(SceneDataManagerUnique::Instance(), &Manager());
    EXPECT_EQ(SceneDataManagerUnique::Instance()->GetLastSaveScene(), "Level_02");
}

class LevelSequenceDuplicateNameTest : public LevelSequenceTest {
protected:
    // Positions 1 and 2 share a name, so a lookup by name has no single answer.
    LevelSequenceDuplicateNameTest() : LevelSequenceTest({"Level_01", "Twice", "Twice"}) {}
};

TEST_F(LevelSequenceDuplicateNameTest, NameListedTwiceSavesNothingAndPlaysWithTheTestSettings) {
    Manager().SaveScene("Twice");
    EXPECT_FALSE(Engine::Prefs::HasKey(KEY));
    _flow.Open("Twice");
    EXPECT_EQ(Manager().GetCurrentSceneLevelSettings().PlayerRace, RaceType::NEUTRAL);
    // The save and the settings lookup each account for one of the two lines.
    EXPECT_EQ(_flow.CountLogged(NOT_FOUND), 2);
}

struct StartSceneCase {
    bool isLoadAppStartScene;
    bool isLoadTutorScene;
    const char* expectedStart;
    const char* expectedTutorial;
};

// Not derived from LevelSequenceTest, because the flags differ per case and have to be in the
// configuration before the manager is built.
class LevelSequenceStartSceneTest : public testing::TestWithParam<StartSceneCase> {};

TEST_P(LevelSequenceStartSceneTest, FlagsChooseBetweenTheConfiguredSceneAndTheSavedLevel) {
    const StartSceneCase& c = GetParam();
    Testing::SceneFlowWorld flow;
    auto& manager = Testing::AddSceneDataManager(
        MakeScenesConfig({"Level_01", "Level_02"}, c.isLoadAppStartScene, c.isLoadTutorScene));
    Services::Data::Player::LevelRecords().RecordWin("Level_01", 10.0f, 3);
    // Position 1 is Level_02, so a result that comes from the saved position cannot be confused
    // with the first level.
    Engine::Prefs::SetInt(KEY, 1);
    EXPECT_EQ(manager.GetAppStartScene(), c.expectedStart);
    EXPECT_EQ(manager.GetTutorialScene(), c.expectedTutorial);
}

// The mixed case shows that each flag governs its own scene: the start scene is still the menu
// while the tutorial gives way to the saved level.
INSTANTIATE_TEST_SUITE_P(Flags, LevelSequenceStartSceneTest,
                         testing::Values(StartSceneCase{true, true, "MainMenu", "Tutorial"},
                                         StartSceneCase{false, false, "Level_02", "Level_02"},
                                         StartSceneCase{true, false, "MainMenu", "Level_02"}),
                         [](const auto& info) {
                             return Testing::CaseName("AppStart", info.param.isLoadAppStartScene, "Tutor",
                                                      info.param.isLoadTutorScene);
                         });

TEST(LevelSequenceProcessTest, SecondProcessWithTheSameDataDirectoryStartsWhereTheFirstStopped) {
    // Declared ahead of both worlds so that the directory outlives them and the file is still
    // there for the second.
    const Testing::TempDirectory directory("hexclash-level-sequence");
    const auto file = directory.Path() / "prefs.sqlite";
    // The false flag turns off the configured start scene, so GetAppStartScene reports the saved
    // level, which is what the second world checks.
    const auto config = MakeScenesConfig({"Level_01", "Level_02", "Level_03"}, false);
    {
        // The inner scope destroys this world and its store before the second one opens the same
        // file.
        Testing::SceneFlowWorld first;
        first.World.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(file));
        auto& manager = Testing::AddSceneDataManager(config);
        manager.SaveScene("Level_01");
        // GetNextScene returns Level_02 but leaves the stored 0 alone, so its result has to be
        // saved to move the position to 1.
        manager.SaveScene(manager.GetNextScene());
    }
    {
        Testing::SceneFlowWorld second;
        second.World.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(file));
        EXPECT_EQ(Testing::AddSceneDataManager(config).GetAppStartScene(), "Level_02");
    }
}

class LevelSequenceWithDuplicateTest : public testing::Test {
protected:
    LevelSequenceWithDuplicateTest()
        : _manager(Engine::GameObject::Create("[SceneDataManager]")
                       .AddComponent<SceneDataManagerWithDuplicate>(
                           MakeScenesConfig({"Level_01", "Level_01", "Level_02"}))) {}

    Testing::SceneFlowWorld _flow;
    SceneDataManagerWithDuplicate& _manager;
    // This manager keeps its position under a key constant of its own, not the one the name-keyed
    // tests use.
    static constexpr const char* INDEX_KEY = ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_INDEX;
};

TEST_F(LevelSequenceWithDuplicateTest, PositionInPlayFollowsTheSavedAndNextLevelsAndPicksTheSettings) {
    // From stored position 0 the next is 1, which is again called Level_01. The name cannot show
    // that anything moved, so the test looks at the index and at the settings of that entry.
    Engine::Prefs::SetInt(INDEX_KEY, 0);
    EXPECT_EQ(_manager.GetNextScene(), "Level_01");
    EXPECT_EQ(_manager.CurrentLevelIndex(), 1);
    EXPECT_EQ(_manager.GetCurrentSceneLevelSettings().PlayerRace, RaceType::RED) << "the second Level_01 entry";
    // GetNextScene moved the position in play to 1, and this call is what stores it.
    _manager.SaveCurrentScene();
    EXPECT_EQ(Engine::Prefs::GetInt(INDEX_KEY), 1);
    EXPECT_TRUE(_flow.Logged("[SAVE SCENE]: Level_01 index: 1"));

    // Changing the preference directly does not go through the manager; the read that follows
    // brings the position in play to 2.
    Engine::Prefs::SetInt(INDEX_KEY, 2);
    EXPECT_EQ(_manager.GetLastSaveScene(), "Level_02");
    EXPECT_EQ(_manager.CurrentLevelIndex(), 2);
}

TEST_F(LevelSequenceWithDuplicateTest, NextSceneWithoutSavedPositionKeepsThePositionInPlay) {
    Engine::Prefs::SetInt(INDEX_KEY, 2);
    // Called for its effect, not its result: it sets the position in play to 2 before the key is
    // deleted.
    _manager.GetLastSaveScene();
    Engine::Prefs::DeleteKey(INDEX_KEY);
    EXPECT_EQ(_manager.GetNextScene(), "Level_01");
    // Without a stored position the call returns the first level and stores 0, yet the position in
    // play stays at 2. The returned name and CurrentLevelIndex therefore speak of different
    // entries here.
    EXPECT_EQ(_manager.CurrentLevelIndex(), 2);
    EXPECT_EQ(Engine::Prefs::GetInt(INDEX_KEY, -1), 0);
}

TEST_F(LevelSequenceWithDuplicateTest, SaveByIndexBeyondTheListWritesTheFirstPosition) {
    // Storing 2 first makes the later 0 visible as a real write. Index 9 lies past the three
    // entries, so both the stored position and the one in play go back to the first.
    _manager.SaveSceneByIndex(2);
    EXPECT_EQ(Engine::Prefs::GetInt(INDEX_KEY), 2);
    _manager.SaveSceneByIndex(9);
    EXPECT_EQ(Engine::Prefs::GetInt(INDEX_KEY, -1), 0);
    EXPECT_EQ(_manager.CurrentLevelIndex(), 0);
}

}  // namespace
