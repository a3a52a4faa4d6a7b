// The scene flow of the whole game: the scene table, boot to the start scene and its Play to the
// saved level or the tutorial until it is done, and the level list asset the game ships with.
#include "SceneFlowTestSupport.h"
#include "TempDirectory.h"

#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/MapSceneBuilder.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Util/ConstPrm.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr int LOAD_FRAMES = 90;  // more than one loading screen run

// The shipped configuration and a one-node-per-side map for every level, over a level list built
// in code.
std::shared_ptr<const Scenes::GameContent> MakeContent(
    std::shared_ptr<const Services::Data::Scene::ScenesDataConfig> scenes) {
    // Loaded once per test process and then shared as const by every content. The templates are
    // assigned before the move, while the configuration can still be changed.
    static const auto config = [] {
        auto loaded =
            Services::Data::ConfigLoader::LoadGameProcessConfig(Services::Data::ConfigLoader::DefaultConfigDirectory());
        Scenes::MapSceneBuilder::AssignTemplates(loaded);
        return std::make_shared<const Services::Data::GameSettings::GameProcessConfig>(std::move(loaded));
    }();
    auto content = std::make_shared<Scenes::GameContent>();
    content->GameProcessConfig = config;
    content->ScenesDataConfig = scenes;
    const auto duel = Scenes::LevelLayout::FromJson(
        nlohmann::json::parse(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})"),
        "duel");
    // The tutorial plays the test settings, whose player is NEUTRAL: it needs a node of its own
    // there, or it would be out of the level in its first frame.
    const auto tutorial = Scenes::LevelLayout::FromJson(
        nlohmann::json::parse(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"},
                                            {"q": 1, "r": 0, "owner": "NEUTRAL"}]})"),
        "tutorial");
    content->Layouts.emplace(Scenes::GameContent::TUTORIAL_LAYOUT, tutorial);
    // emplace keeps an entry that already exists, so levels sharing a layout name are harmless and
    // a level that names the tutorial's layout does not replace it. Every listed level gets a
    // layout, even one with a forbidden name, so a refusal in the tests below comes from the list
    // itself and not from a missing map.
    for (const auto& level : scenes->Scenes()) content->Layouts.emplace(level.LayoutName(), duel);
    return content;
}

struct BootCase {
    const char* name;
    bool isLoadAppStartScene;
    bool isLoadTutorScene;
    bool tutorialDone;
    // A zero-based index into the level list, although its key speaks of a name: 1 stands for
    // Level_02. Without a value the key is not written at all, as on a fresh install.
    std::optional<int> saved;
    std::vector<std::string> expectedScenes;  // loaded after Boot, in order
};

class SceneFlowBootTest : public testing::TestWithParam<BootCase> {};

TEST_P(SceneFlowBootTest, BootOpensTheRightScenesBehindTheLoadingScreen) {
    const BootCase& c = GetParam();
    Testing::SceneFlowWorld flow;
    // The flag is written just for a finished tutorial; otherwise the key stays absent, the state
    // of a first start.
    if (c.tutorialDone) Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, 1);
    if (c.saved) Engine::Prefs::SetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, *c.saved);
    Scenes::GameScenes::Register(
        flow.World.Scenes(),
        MakeContent(Testing::MakeScenesConfig({"Level_01", "Level_02"}, c.isLoadAppStartScene, c.isLoadTutorScene)));
    std::vector<std::string> loaded;
    // Subscribed before Boot is opened, so every load from the first one on is recorded in order.
    flow.World.Scenes().SceneLoaded.Add(&loaded, [&](const std::string& name) { loaded.push_back(name); });

    flow.Open(Scenes::GameScenes::BOOT);
    flow.Frames(LOAD_FRAMES);
    // The button is missing when Boot went straight to a level. The frames after it are run all
    // the same, so an unwanted further load would still be caught.
    if (Engine::Button* play = Scenes::MainMenuScene::FindPlayButton(flow.World.Scenes())) play->TryClick();
    flow.Frames(LOAD_FRAMES);

    loaded.erase(loaded.begin());  // Boot itself
    EXPECT_EQ(loaded, c.expectedScenes);
    EXPECT_TRUE(flow.Logged("\n================= [S T A R T   G A M E]  ================"));
    EXPECT_TRUE(flow.Logged("targetFrameRate 60 vSyncCount 0 "));
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(flow.CountLogged("[ANALYTICS]: initialized"), 1) << "analytics start once, with the boot scene";
}

// The start scene flag decides whether MainMenu comes first. The tutorial follows only if it is
// enabled and not yet done; in the other cases the saved index 1 opens Level_02. The third case
// has no menu, so Level_02 is the only load after Boot.
INSTANTIATE_TEST_SUITE_P(
    Starts, SceneFlowBootTest,
    testing::Values(
        BootCase{
            "FreshInstallGoesThroughTheMenuToTheTutorial", true, true, false, std::nullopt, {"MainMenu", "Tutorial"}},
        BootCase{"TutorialDoneGoesToTheSavedLevel", true, true, true, 1, {"MainMenu", "Level_02"}},
        BootCase{"WithoutStartSceneBootOpensTheSavedLevel", false, true, true, 1, {"Level_02"}},
        BootCase{"WithoutTutorialSceneTheSavedLevelStandsIn", true, false, false, 1, {"MainMenu", "Level_02"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tutorial is not a level of the list: winning it leaves the saved level as it is and
// Continue opens that level, so a first-time player goes on to the first level and a player who
// replays the tutorial from the menu comes back to the level they were on, skipping none.
struct TutorialWinCase {
    const char* name;
    std::optional<int> saved;
    const char* continuesTo;
};

class SceneFlowTutorialWinTest : public testing::TestWithParam<TutorialWinCase> {};

TEST_P(SceneFlowTutorialWinTest, ContinueOpensTheSavedLevelAndTheNextStartSkipsTheTutorial) {
    const TutorialWinCase& c = GetParam();
    Testing::SceneFlowWorld flow;
    if (c.saved) Engine::Prefs::SetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, *c.saved);
    const auto content = MakeContent(Testing::MakeScenesConfig({"Level_01", "Level_02", "Level_03"}));
    Scenes::GameScenes::Register(flow.World.Scenes(), content);
    // Opens the tutorial directly, without Boot or the menu, so the same path serves a first-time
    // player and one who replays it.
    flow.Open(Scenes::GameScenes::TUTORIAL);
    flow.Frames(1);
    // The map controller is looked up among the root objects of the active scene, after one frame
    // has run. The test stops if there is none, since the pointer is used right below.
    Gameplay::Map::MapController* map = nullptr;
    for (const auto& root : flow.World.Scenes().ActiveScene()->Roots())
        if (auto* found = root->GetComponent<Gameplay::Map::MapController>()) map = found;
    ASSERT_NE(map, nullptr);

    // The win is announced by hand instead of being played out. The race has to be the player's,
    // and the tutorial takes that from the test level settings, not from a level of the list.
    map->SetWinnerEvent().Invoke(content->ScenesDataConfig->TestLevelSettings().PlayerRace);
    // Checked before Continue is pressed, so it concerns the win alone: a key that was absent must
    // still be absent.
    EXPECT_EQ(Engine::Prefs::HasKey(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME), c.saved.has_value())
        << "the win saves no place of its own";
    Services::Events::EventBus<Services::Events::PressContinueEvent>::RaiseRegistrationInfo({});
    flow.Frames(LOAD_FRAMES);

    EXPECT_EQ(flow.World.Scenes().ActiveSceneName(), c.continuesTo);
    EXPECT_EQ(Engine::Prefs::GetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL), 1);
    // The second half goes back to the menu and presses Play. With the tutorial marked as done it
    // has to lead to the same level that Continue opened.
    flow.Open(Scenes::GameScenes::MAIN_MENU);
    Engine::Button* play = Scenes::MainMenuScene::FindPlayButton(flow.World.Scenes());
    ASSERT_NE(play, nullptr);
    play->TryClick();
    flow.Frames(LOAD_FRAMES);
    EXPECT_EQ(flow.World.Scenes().ActiveSceneName(), c.continuesTo);
}

// No saved value falls back to the first level, index 1 gives Level_02 and index 2 gives Level_03.
// The last case shows that the index is not moved on: 3 would lie past the end of the three-level
// list.
INSTANTIATE_TEST_SUITE_P(Saved, SceneFlowTutorialWinTest,
                         testing::Values(TutorialWinCase{"FirstTimeGoesOnToTheFirstLevel", std::nullopt, "Level_01"},
                                         TutorialWinCase{"ReplayedReturnsToTheSavedLevel", 1, "Level_02"},
                                         TutorialWinCase{"ReplayedOnTheLastLevelStaysThere", 2, "Level_03"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneFlowTest, ShippedAssetsRegisterTheFixedScenesAndEveryListedLevel) {
    Testing::SceneFlowWorld flow;
    const auto content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    const auto& list = *content->ScenesDataConfig;
    EXPECT_TRUE(list.IsLoadAppStartScene());
    EXPECT_EQ(list.AppStartScene(), "MainMenu");
    EXPECT_EQ(list.TutorialScene(), "Tutorial");
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(list.Scenes().empty());
    EXPECT_EQ(list.Scenes().front().SceneName(), "Level_01");

    Scenes::GameScenes::Register(flow.World.Scenes(), content);
    // The names are written out here instead of taken from the constants, so renaming a fixed
    // scene shows up as a failure.
    for (const char* fixed : {"Boot", "MainMenu", "Tutorial"}) EXPECT_TRUE(flow.World.Scenes().IsRegistered(fixed));
    std::vector<std::string> playable{Scenes::GameScenes::TUTORIAL};
    for (const auto& level : list.Scenes()) playable.push_back(level.SceneName());
    // All scenes are opened one after another in the same world, so each also has to start after
    // the one before it was left. The frame that follows gives a level the chance to fail or to
    // switch away.
    for (const auto& scene : playable) {
        EXPECT_TRUE(flow.World.Scenes().IsRegistered(scene));
        flow.Open(scene);
        flow.Frames(1);
        EXPECT_EQ(flow.World.Scenes().ActiveSceneName(), scene) << "the level starts with the shipped assets";
    }
}

struct BadListCase {
    std::vector<std::string> levels;
    const char* appStartScene;
    const char* expectedMessage;
};

class SceneFlowBadListTest : public testing::TestWithParam<BadListCase> {};

TEST_P(SceneFlowBadListTest, ListNamingScenesTheGameDoesNotHaveIsRefusedBeforeAnythingRegisters) {
    const BadListCase& c = GetParam();
    Testing::SceneFlowWorld flow;
    // The list is filled in directly, without reading scenes.json, so the refusal must come from
    // Register and not from the loading of the file.
    Services::Data::Scene::ScenesDataConfig::Values values;
    values.IsLoadAppStartScene = true;
    values.AppStartScene = c.appStartScene;
    for (const auto& level : c.levels) values.Scenes.emplace_back(level, Services::Data::GameSettings::LevelSettings{});
    const auto content = MakeContent(std::make_shared<const Services::Data::Scene::ScenesDataConfig>(values));
    try {
        Scenes::GameScenes::Register(flow.World.Scenes(), content);
        FAIL() << "accepted";
    } catch (const Services::Data::ConfigError& error) {
        EXPECT_STREQ(error.what(), c.expectedMessage);
    }
    // Not even the fixed scenes may be there: the list has to be checked in full before the first
    // registration, or a refused list would leave the table half filled.
    EXPECT_TRUE(flow.World.Scenes().Names().empty());
}

// Each case has one mistake. The first has a valid level but an unknown start scene; the second
// has a valid start scene, and its second entry, index 1 in the message, takes the name of a fixed
// scene.
INSTANTIATE_TEST_SUITE_P(
    Lists, SceneFlowBadListTest,
    testing::Values(
        BadListCase{{"Level_01"}, "Nowhere", "scenes.json: AppStartScene: 'Nowhere' is not a scene of the game"},
        BadListCase{{"Level_01", "Boot"},
                    "MainMenu",
                    "scenes.json: Scenes[1].SceneName: 'Boot' is the name of a fixed scene of the game"}));

// An assets folder with the shipped configuration, a tutorial and one level over the duel map.
class SceneFlowAssetsTest : public testing::Test {
protected:
    // Creating levels also creates the folder above it, which the copy needs. The copy runs
    // without options, so it takes the files directly in config and no subfolders. scenes.json is
    // left out on purpose of each test: every one writes its own before loading.
    SceneFlowAssetsTest() {
        std::filesystem::create_directories(_directory / "levels");
        std::filesystem::copy(Scenes::GameContent::DefaultAssetsDirectory() / "config", _directory / "config");
        const char* duel = R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})";
        Write("levels/Tutorial.json", duel);
        Write("levels/Duel.json", duel);
    }

    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // is complete when Load reads it. An existing file is overwritten.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(_directory / file) << text; }
    // The argument goes to Level_01 alone, while the test settings get start levels for both
    // races. A refusal therefore points to the level and not to the tutorial, which plays the test
    // settings.
    static std::string ListWithStartLevels(const std::string& levelStartLevels) {
        const std::string all =
            R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "SIMPLE"}])";
        return R"({"Scenes": [{"SceneName": "Level_01", "Layout": "Duel", "LevelSettings": {"LevelNodeStatsSettings": {"RaceStartLevels": )" +
               levelStartLevels + R"(}}}], "TestLevelSettings": {"LevelNodeStatsSettings": {"RaceStartLevels": )" +
               all + "}}}";
    }

    Testing::SceneFlowWorld _flow;
    Testing::TempDirectory _temp{"hexclash-scene-flow-assets"};
    // Must stay below _temp: members are initialised in the order they are declared, and this one
    // takes its path from it.
    std::filesystem::path _directory = _temp.Path();
};

// The duel layout has a RED node but the level gives a start level to BLUE alone. Load compares
// settings and layout, so the gap is found before a scene is opened, and the message names the
// path in the file, the race and the layout.
TEST_F(SceneFlowAssetsTest, LevelWhoseSettingsMissAStartLevelItsLayoutNeedsIsRefusedAtStartUp) {
    Write("scenes.json", ListWithStartLevels(R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}])"));
    try {
        Scenes::GameContent::Load(_directory);
        FAIL() << "accepted";
    } catch (const Services::Data::ConfigError& error) {
        EXPECT_STREQ(error.what(),
                     "scenes.json: Scenes[0].LevelSettings.LevelNodeStatsSettings.RaceStartLevels: "
                     "no start level for RED, which layout Duel starts with");
    }
}

TEST_F(SceneFlowAssetsTest, LevelListNamingAMissingLayoutIsRefusedAtStartUp) {
    // The folder holds the layouts Tutorial and Duel, and no file is written for Nowhere.
    Write("scenes.json", R"({"Scenes": [{"SceneName": "Level_01", "Layout": "Nowhere"}]})");
    EXPECT_THROW(Scenes::GameContent::Load(_directory), Services::Data::ConfigError);
}

TEST_F(SceneFlowAssetsTest, CompleteFolderLoadsWithTheLayoutOfEveryLevel) {
    Write("scenes.json",
          ListWithStartLevels(R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "TOP"}])"));
    // RED starts at TOP and BLUE at SIMPLE: the races need a start level each, not the same one.
    // Layouts are found by their file name without .json, and both files hold the same two nodes.
    const auto content = Scenes::GameContent::Load(_directory);
    EXPECT_EQ(content->Layout("Duel").Nodes.size(), 2u);
    EXPECT_EQ(content->Layout("Tutorial").Nodes.size(), 2u);
}

}  // namespace
