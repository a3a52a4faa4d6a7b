#pragma once
// The start scene's menu. "Play" goes on where the player stands, and says where ("PLAY · LEVEL 5"):
// it brings a GameOrTutorSwitcher into being on the menu's object, which chooses on creation (the
// tutorial level until it is done, the saved level after). The tutorial button replays the
// tutorial level whether it is done or not; it is hidden when the level list names no tutorial
// scene. "Levels" opens the level select. All load behind the loading screen through the
// NextSceneLoaderWithLoadingScreen on the menu's object, and the first press of any takes every
// button out of play, so one menu never asks for two loads; a load that fails
// (SceneLoadFailedEvent) gives them back, so the player can try again.
//
// The settings button raises PressSettingsEvent, which opens the settings panel over the menu.
//
// While the menu is up its music plays and its tutorial hints play one after another, as a preview
// of the lessons.
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Screen {

class MainMenuView final : public Engine::Component {
public:
    // Each hint stays up for two loops of its clip before the next one shows.
    static constexpr float HINT_SHOW_TIME = 3.2f;

    struct Parts {
        Engine::Ref<Engine::Button> PlayButton;
        Engine::Ref<Engine::Button> TutorialButton;
        Engine::Ref<Engine::Button> LevelSelectButton;
        Engine::Ref<Tutorial::TutorialController> Hints;  // may be empty: no preview
        Engine::Ref<Engine::Button> SettingsButton;
    };
    // Set once by the recipe: listens to the buttons and hides every hint.
    void Init(const Parts& parts);

    void OnClickPlay();
    void OnClickTutorial();
    void OnClickLevelSelect();
    void OnClickSettings();

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    // Takes both buttons out of play; false when a press came first.
    bool TryTakePress();
    void OnSceneLoadFailed(const Services::Events::SceneLoadFailedEvent& evt);
    void EnableButtons(bool isInteractable);
    void Load(const std::string& sceneName);
    void ShowWhereTheGameGoesOn();
    Engine::Task CycleHintsAsync();

    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _tutorialButton;
    Engine::Ref<Engine::Button> _levelSelectButton;
    Engine::Ref<Tutorial::TutorialController> _hints;
    Engine::Ref<Engine::Button> _settingsButton;
    bool _isPressed = false;
};

}  // namespace Gameplay::UI::Screen
