// The main menu's two buttons and its hint preview.
#include "Gameplay/UI/Screen/MainMenuView.h"

#include "Services/Events/EventBus.h"
#include "Services/Scenes/GameOrTutorSwitcher.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/GameObject.h"

#include <array>

namespace Gameplay::UI::Screen {

namespace {
using Services::Scenes::SceneDataManagerUnique;

constexpr std::array<Tutorial::TutorialType, 3> PREVIEWED_LESSONS{
    Tutorial::TutorialType::DRAG, Tutorial::TutorialType::UPGRADE, Tutorial::TutorialType::GROUP_ATTACK};

bool ListHasTutorialScene() {
    const SceneDataManagerUnique* scenes = SceneDataManagerUnique::Instance();
    return scenes && scenes->Config().IsLoadTutorScene();
}
} // namespace

void MainMenuView::Init(const Parts& parts) {
    _playButton = parts.PlayButton;
    _tutorialButton = parts.TutorialButton;
    _hints = parts.Hints;
    if (_playButton) _playButton->Click.Add(this, &MainMenuView::OnClickPlay);
    if (_tutorialButton) {
        _tutorialButton->Click.Add(this, &MainMenuView::OnClickTutorial);
        _tutorialButton->GetGameObject().SetActive(ListHasTutorialScene());
    }
    if (_hints) _hints->HideAll();
    Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::AddListener(this, &MainMenuView::OnSceneLoadFailed);
}

void MainMenuView::OnClickPlay() {
    if (!TryTakePress()) return;
    GetGameObject().AddComponent<Services::Scenes::GameOrTutorSwitcher>();
}

void MainMenuView::OnClickTutorial() {
    if (!TryTakePress()) return;
    auto* loader = GetComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    const SceneDataManagerUnique* scenes = SceneDataManagerUnique::Instance();
    if (loader && scenes) loader->LoadSceneAsync(scenes->GetTutorialScene(), false);
}

bool MainMenuView::TryTakePress() {
    if (_isPressed) return false;
    _isPressed = true;
    EnableButtons(false);
    return true;
}

void MainMenuView::OnSceneLoadFailed(const Services::Events::SceneLoadFailedEvent&) {
    if (!_isPressed) return;
    _isPressed = false;
    EnableButtons(true);
}

void MainMenuView::EnableButtons(bool isInteractable) {
    if (_playButton) _playButton->SetInteractable(isInteractable);
    if (_tutorialButton) _tutorialButton->SetInteractable(isInteractable);
}

void MainMenuView::OnFirstFrame() {
    if (_hints) StartRoutine(CycleHintsAsync());
}

Engine::Task MainMenuView::CycleHintsAsync() {
    for (size_t next = 0;; next = (next + 1) % PREVIEWED_LESSONS.size()) {
        if (!_hints) co_return;
        _hints->HideAll();
        _hints->Show(PREVIEWED_LESSONS[next]);
        co_await Engine::Delay(HINT_SHOW_TIME);
    }
}

void MainMenuView::OnDestroy() {
    if (_playButton) _playButton->Click.Remove(this, &MainMenuView::OnClickPlay);
    if (_tutorialButton) _tutorialButton->Click.Remove(this, &MainMenuView::OnClickTutorial);
    Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::RemoveListener(this,
                                                                                    &MainMenuView::OnSceneLoadFailed);
}

} // namespace Gameplay::UI::Screen
