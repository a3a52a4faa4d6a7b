// The start scene's menu: it waits for a press while its hints play in turn; Play opens the
// tutorial until it is done and the saved level after, the tutorial button replays the tutorial
// even when done (and is hidden when the level list names no tutorial scene); every load goes
// behind the loading screen, and the first press of either button is the only one.
#include "SceneFlowTestSupport.h"

#include "Gameplay/UI/Screen/MainMenuView.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/Prefabs/MainMenuPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Services/Scenes/LoadingScreen/LoadingScreenView.h"
#include "Util/ConstPrm.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Scenes::Prefabs::MainMenuPrefab;
using Scenes::Prefabs::TutorialHintsPrefab;

constexpr int LOAD_FRAMES = 90;  // more than one loading screen run

// The start scene over empty level and tutorial scenes: only which scene opens matters here.
class MainMenuTest : public ::testing::Test {
protected:
    // `unregistered`: a listed scene left out of the scene table, so loading it fails.
    void OpenMenu(bool isLoadTutorScene = true, const std::string& unregistered = "") {
        auto content = std::make_shared<Scenes::GameContent>();
        content->GameProcessConfig = std::make_shared<const Services::Data::GameSettings::GameProcessConfig>();
        content->ScenesDataConfig = Testing::MakeScenesConfig({"Level_01", "Level_02"}, true, isLoadTutorScene);
        for (const char* scene : {"Tutorial", "Level_01", "Level_02"})
            if (scene != unregistered) _flow.RegisterEmpty(scene);
        _flow.World.Scenes().Register(Scenes::GameScenes::MAIN_MENU,
                                      [content](Engine::Scene&) { Scenes::MainMenuScene::Build(*content); });
        _flow.World.Scenes().SceneLoaded.Add(this, [this](const std::string& name) { _loaded.push_back(name); });
        _flow.Open(Scenes::GameScenes::MAIN_MENU);
        _loaded.clear();
    }

    Engine::Button* Button(const char* name) { return Scenes::MainMenuScene::FindButton(_flow.World.Scenes(), name); }
    bool HintShown(const char* hint) {
        for (const auto& root : _flow.World.Scenes().ActiveScene()->Roots())
            if (auto* found = Scenes::Prefabs::ScreensPrefab::FindElement(*root, hint))
                return found->ActiveInHierarchy();
        return false;
    }
    static bool LoadingScreenShows() {
        auto* loadingScreen = Services::Scenes::LoadingScreen::LoadingScreenView::Instance();
        return loadingScreen && loadingScreen->IsShowing();
    }

    Testing::SceneFlowWorld _flow;
    std::vector<std::string> _loaded;
};

struct PressCase {
    const char* name;
    const char* button;
    bool tutorialDone;
    std::optional<int> saved;
    const char* expectedScene;
};

class MainMenuPressTest : public MainMenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MainMenuPressTest, APressOpensItsSceneBehindTheLoadingScreen) {
    const PressCase& c = GetParam();
    if (c.tutorialDone) Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, 1);
    if (c.saved) Engine::Prefs::SetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, *c.saved);
    OpenMenu();
    ASSERT_NE(Button(c.button), nullptr);
    EXPECT_TRUE(Button(c.button)->TryClick());
    EXPECT_TRUE(LoadingScreenShows());

    _flow.Frames(LOAD_FRAMES);
    EXPECT_EQ(_loaded, std::vector<std::string>{c.expectedScene});
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), c.expectedScene);
    EXPECT_FALSE(LoadingScreenShows());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, MainMenuPressTest,
    ::testing::Values(
        PressCase{"PlayOnAFreshInstallOpensTheTutorial", MainMenuPrefab::PLAY_BUTTON, false, std::nullopt, "Tutorial"},
        PressCase{"PlayBeforeTheTutorialIsDoneOpensIt", MainMenuPrefab::PLAY_BUTTON, false, 1, "Tutorial"},
        PressCase{"PlayAfterTheTutorialOpensTheSavedLevel", MainMenuPrefab::PLAY_BUTTON, true, 1, "Level_02"},
        PressCase{"TutorialButtonReplaysTheTutorialWhenDone", MainMenuPrefab::TUTORIAL_BUTTON, true, 1, "Tutorial"},
        PressCase{"TutorialButtonOpensTheTutorialBeforeItIsDone", MainMenuPrefab::TUTORIAL_BUTTON, false, std::nullopt,
                  "Tutorial"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheMenuWaitsForAPressWhileItsHintsPlayInTurn) {
    OpenMenu();
    using Hints = std::vector<std::string>;
    auto shownHints = [this] {
        Hints shown;
        for (const char* hint : {TutorialHintsPrefab::DRAG_HINT, TutorialHintsPrefab::UPGRADE_HINT,
                                 TutorialHintsPrefab::GROUP_ATTACK_HINT})
            if (HintShown(hint)) shown.emplace_back(hint);
        return shown;
    };
    // Looked at halfway through each hint's time, one hint after another and round again.
    const float showTime = Gameplay::UI::Screen::MainMenuView::HINT_SHOW_TIME;
    _flow.World.RunFor(showTime / 2, Testing::FRAME);
    EXPECT_EQ(shownHints(), Hints{TutorialHintsPrefab::DRAG_HINT});
    for (const char* next :
         {TutorialHintsPrefab::UPGRADE_HINT, TutorialHintsPrefab::GROUP_ATTACK_HINT, TutorialHintsPrefab::DRAG_HINT}) {
        _flow.World.RunFor(showTime, Testing::FRAME);
        EXPECT_EQ(shownHints(), Hints{next});
    }

    EXPECT_TRUE(_loaded.empty());
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), Scenes::GameScenes::MAIN_MENU);
    EXPECT_FALSE(LoadingScreenShows());
}

// After the first press every later one, by click, touch or a direct call, asks for nothing.
TEST_F(MainMenuTest, OnlyTheFirstPressLoads) {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, 1);
    OpenMenu();
    Engine::Button& play = *Button(MainMenuPrefab::PLAY_BUTTON);
    Engine::Button& tutorial = *Button(MainMenuPrefab::TUTORIAL_BUTTON);
    ASSERT_TRUE(play.TryClick());
    EXPECT_FALSE(play.Interactable());
    EXPECT_FALSE(tutorial.Interactable());

    EXPECT_FALSE(play.TryClick());
    EXPECT_FALSE(tutorial.TryClick());
    auto* menu = play.GetComponentInParent<Gameplay::UI::Screen::MainMenuView>();
    ASSERT_NE(menu, nullptr);
    menu->OnClickTutorial();
    menu->OnClickPlay();
    _flow.Frames(LOAD_FRAMES);

    EXPECT_EQ(_loaded, std::vector<std::string>{"Level_01"});
    EXPECT_EQ(_flow.CountLogged("Load scene -Level_01- completed!!!"), 1);
}

// The saved level cannot be loaded: the player stays in the menu, is told so, and has both buttons
// working again; a later press, once the level can be loaded, opens it.
TEST_F(MainMenuTest, AFailedLoadSaysSoAndGivesBothButtonsBack) {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL, 1);
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, 1);
    OpenMenu(true, "Level_02");
    struct NoticeLog {
        std::vector<std::string> messages;
        void OnNotice(const Services::Events::ShowNoticeEvent& notice) { messages.push_back(notice.Message); }
    } notices;
    Services::Events::EventBus<Services::Events::ShowNoticeEvent>::AddListener(&notices, &NoticeLog::OnNotice);
    Engine::Button& play = *Button(MainMenuPrefab::PLAY_BUTTON);
    ASSERT_TRUE(play.TryClick());
    _flow.Frames(LOAD_FRAMES);
    Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RemoveListener(&notices, &NoticeLog::OnNotice);
    EXPECT_EQ(notices.messages, std::vector<std::string>{"Level_02 could not be loaded"});
    EXPECT_TRUE(_loaded.empty());
    EXPECT_EQ(_flow.World.Scenes().ActiveSceneName(), Scenes::GameScenes::MAIN_MENU);
    EXPECT_TRUE(play.Interactable());
    EXPECT_TRUE(Button(MainMenuPrefab::TUTORIAL_BUTTON)->Interactable());

    _flow.RegisterEmpty("Level_02");
    EXPECT_TRUE(play.TryClick());
    _flow.Frames(LOAD_FRAMES);
    EXPECT_EQ(_loaded, std::vector<std::string>{"Level_02"});
}

TEST_F(MainMenuTest, ATouchOnPlayPressesIt) {
    OpenMenu();
    const glm::vec2 centre = Button(MainMenuPrefab::PLAY_BUTTON)->ScreenRect()->Center();
    _flow.World.GetInput().QueueTouch(0, Engine::TouchPhase::Began, centre);
    _flow.Frames(1);
    _flow.World.GetInput().QueueTouch(0, Engine::TouchPhase::Ended, centre);
    _flow.Frames(LOAD_FRAMES);
    EXPECT_EQ(_loaded, std::vector<std::string>{"Tutorial"});
}

TEST_F(MainMenuTest, WithoutATutorialSceneTheTutorialButtonIsHiddenAndPlayOpensTheSavedLevel) {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, 1);
    OpenMenu(false);
    ASSERT_NE(Button(MainMenuPrefab::TUTORIAL_BUTTON), nullptr);
    EXPECT_FALSE(Button(MainMenuPrefab::TUTORIAL_BUTTON)->AcceptsTouches());
    Button(MainMenuPrefab::PLAY_BUTTON)->TryClick();
    _flow.Frames(LOAD_FRAMES);
    EXPECT_EQ(_loaded, std::vector<std::string>{"Level_02"});
}

TEST_F(MainMenuTest, TheButtonLookupFindsNothingOutsideTheStartScene) {
    OpenMenu();
    EXPECT_NE(Scenes::MainMenuScene::FindPlayButton(_flow.World.Scenes()), nullptr);
    _flow.Open("Level_01");
    EXPECT_EQ(Scenes::MainMenuScene::FindPlayButton(_flow.World.Scenes()), nullptr);
}

}  // namespace
