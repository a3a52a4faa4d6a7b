#pragma once
// The start scene: the persistent objects, and the menu whose "PLAY" goes to the tutorial level
// until it is done and to the saved level after that, and whose "TUTORIAL" replays the tutorial.
#include "Scenes/GameContent.h"

#include <string>

namespace Engine {
class Button;
class SceneManager;
}  // namespace Engine

namespace Scenes {

class MainMenuScene {
public:
    static void Build(const GameContent& content);

    // The menu button whose object is named `name` (MainMenuPrefab::PLAY_BUTTON or
    // TUTORIAL_BUTTON), or null when the active scene is not the start scene or has no such button.
    static Engine::Button* FindButton(const Engine::SceneManager& scenes, const std::string& name);
    // The "PLAY" button of the active start scene, or null.
    static Engine::Button* FindPlayButton(const Engine::SceneManager& scenes);
};

}  // namespace Scenes
