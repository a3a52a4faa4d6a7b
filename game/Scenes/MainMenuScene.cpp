// Start scene recipe.
#include "Scenes/MainMenuScene.h"

#include "Scenes/GameScenes.h"
#include "Scenes/PersistentObjects.h"
#include "Scenes/Prefabs/MainMenuPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Scenes {

// Builds the start menu with a scene loader on its root, and finds the menu's buttons again by
// object name once the scene is active. The lookups keep no pointer from Build: each call searches
// the active scene afresh.
void MainMenuScene::Build(const GameContent& content) {
    PersistentObjects::Build(content);
    Engine::Instantiate(Prefabs::MainMenuPrefab::Create())
        .AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
}

Engine::Button* MainMenuScene::FindButton(const Engine::SceneManager& scenes, const std::string& name) {
    const Engine::Scene* scene = scenes.ActiveScene();
    // The name check keeps a button of the same name in another scene from being returned.
    if (!scene || scenes.ActiveSceneName() != GameScenes::MAIN_MENU) return nullptr;
    // Roots are searched in order and the first match wins, so a button name should be unique
    // within the scene.
    for (const auto& root : scene->Roots())
        if (Engine::Button* button = Prefabs::ScreensPrefab::FindButton(*root, name)) return button;
    return nullptr;
}

Engine::Button* MainMenuScene::FindPlayButton(const Engine::SceneManager& scenes) {
    return FindButton(scenes, Prefabs::MainMenuPrefab::PLAY_BUTTON);
}

}  // namespace Scenes
