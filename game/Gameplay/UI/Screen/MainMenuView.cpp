// The main menu's buttons and its hint preview.
#include "Gameplay/UI/Screen/MainMenuView.h"

#include "Gameplay/FX/GameSounds.h"
#include "Services/Events/EventBus.h"
#include "Services/Scenes/GameOrTutorSwitcher.h"
#include "Services/Scenes/LevelTitle.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Gameplay::UI::Screen {

namespace {
using Services::Scenes::SceneDataManagerUnique;

// Connects the menu's buttons to scene loads and runs the hint preview. Init subscribes to the
// clicks and to the load failure event, and OnDestroy takes the same listeners off again. Play,
// tutorial and level select each pass through TryTakePress before they start anything; _isPressed
// is the latch they share, and OnSceneLoadFailed releases it. The preview starts with the first
// frame and steps through this array in order.
constexpr std::array<Core::TutorialType, 3> PREVIEWED_LESSONS{Core::TutorialType::DRAG, Core::TutorialType::UPGRADE,
                                                              Core::TutorialType::GROUP_ATTACK};

// Without a scene manager the answer is false, so Init hides the tutorial button in that case too.
bool ListHasTutorialScene() {
    const SceneDataManagerUnique* scenes = SceneDataManagerUnique::Instance();
    return scenes && scenes->Config().IsLoadTutorScene();
}
}  // namespace

void MainMenuView::Init(const Parts& parts) {
    _playButton = parts.PlayButton;
    _tutorialButton = parts.TutorialButton;
    _levelSelectButton = parts.LevelSelectButton;
    _hints = parts.Hints;
    _settingsButton = parts.SettingsButton;
    if (_settingsButton) _settingsButton->Click.Add(this, &MainMenuView::OnClickSettings);
    if (_playButton) _playButton->Click.Add(this, &MainMenuView::OnClickPlay);
    if (_tutorialButton) {
        _tutorialButton->Click.Add(this, &MainMenuView::OnClickTutorial);
        _tutorialButton->GetGameObject().SetActive(ListHasTutorialScene());
    }
    if (_levelSelectButton) _levelSelectButton->Click.Add(this, &MainMenuView::OnClickLevelSelect);
    if (_hints) _hints->HideAll();
    Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::AddListener(this,
                                                                                    &MainMenuView::OnSceneLoadFailed);
    ShowWhereTheGameGoesOn();
}

void MainMenuView::ShowWhereTheGameGoesOn() {
    const SceneDataManagerUnique* scenes = SceneDataManagerUnique::Instance();
    // The label is the first text found among the play button's children. Without it or the scene
    // manager the caption stays as the scene built it.
    Engine::Text* label = _playButton ? _playButton->GetGameObject().GetComponentInChildren<Engine::Text>() : nullptr;
    if (!scenes || !label) return;
    // The scene is asked of GameOrTutorSwitcher, the same class a press on Play creates, so the
    // caption and the press rely on one source.
    std::string title =
        Services::Scenes::LevelTitle::Of(scenes->Config(), Services::Scenes::GameOrTutorSwitcher::SceneToPlay());
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    label->SetText(fmt::format("PLAY · {0}", title));
}

void MainMenuView::OnClickPlay() {
    if (!TryTakePress()) return;
    GetGameObject().AddComponent<Services::Scenes::GameOrTutorSwitcher>();
}

void MainMenuView::OnClickTutorial() {
    const SceneDataManagerUnique* scenes = SceneDataManagerUnique::Instance();
    // The manager is checked before the press is taken. The other way round, a missing manager
    // would leave the buttons disabled with no load under way to give them back.
    if (scenes && TryTakePress()) Load(scenes->GetTutorialScene());
}

void MainMenuView::OnClickLevelSelect() {
    if (TryTakePress()) Load(SceneDataManagerUnique::LEVEL_SELECT_SCENE);
}

void MainMenuView::Load(const std::string& sceneName) {
    if (auto* loader = GetComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>())
        loader->LoadSceneAsync(sceneName, false);
}

void MainMenuView::OnClickSettings() {
    // Settings does not go through TryTakePress: it starts no load, so it must not use up the
    // menu's one press.
    Services::Events::EventBus<Services::Events::PressSettingsEvent>::RaiseRegistrationInfo({});
}

bool MainMenuView::TryTakePress() {
    // The flag decides, not the look of the buttons, so a second click handler that still runs
    // after the first is refused.
    if (_isPressed) return false;
    _isPressed = true;
    EnableButtons(false);
    return true;
}

void MainMenuView::OnSceneLoadFailed(const Services::Events::SceneLoadFailedEvent&) {
    // A failure that arrives while no press is held changes nothing here.
    if (!_isPressed) return;
    _isPressed = false;
    EnableButtons(true);
}

void MainMenuView::EnableButtons(bool isInteractable) {
    // The settings button is left out, so it keeps its state while a load runs.
    for (Engine::Button* button : {_playButton.Get(), _tutorialButton.Get(), _levelSelectButton.Get()})
        if (button) button->SetInteractable(isInteractable);
}

void MainMenuView::OnFirstFrame() {
    Engine::Audio::PlayMusic(FX::GameSounds::MENU_MUSIC);
    if (_hints) StartRoutine(CycleHintsAsync());
}

Engine::Task MainMenuView::CycleHintsAsync() {
    // The index runs 0, 1, 2 and back to 0; the loop has no end of its own.
    for (size_t next = 0;; next = (next + 1) % PREVIEWED_LESSONS.size()) {
        // Checked on every turn, because the hints may have gone during the delay below.
        if (!_hints) co_return;
        // Clears the previous lesson first, so the preview shows one at a time.
        _hints->HideAll();
        _hints->Show(PREVIEWED_LESSONS[next]);
        co_await Engine::Delay(HINT_SHOW_TIME);
    }
}

void MainMenuView::OnDestroy() {
    if (_playButton) _playButton->Click.Remove(this, &MainMenuView::OnClickPlay);
    if (_tutorialButton) _tutorialButton->Click.Remove(this, &MainMenuView::OnClickTutorial);
    if (_settingsButton) _settingsButton->Click.Remove(this, &MainMenuView::OnClickSettings);
    Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::RemoveListener(
        this, &MainMenuView::OnSceneLoadFailed);
    if (_levelSelectButton) _levelSelectButton->Click.Remove(this, &MainMenuView::OnClickLevelSelect);
}

}  // namespace Gameplay::UI::Screen
