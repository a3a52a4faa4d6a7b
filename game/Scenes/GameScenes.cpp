// The scene table of the game.
#include "Scenes/GameScenes.h"

#include "Scenes/BootScene.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Scenes/MainMenuScene.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Scenes {

// Ties scene names to the recipes that build them. Register checks the level list, then gives the
// scene manager one callback per scene; a recipe runs only when its callback is called. The
// callbacks share ownership of the content, which therefore lives as long as they do. The fixed
// names are spelled out in Register, IsFixedScene and SceneNames, so a new fixed scene has to be
// added to all three.
void GameScenes::Register(Engine::SceneManager& scenes, std::shared_ptr<const GameContent> content) {
    CheckSceneList(*content);
    scenes.Register(BOOT, [content](Engine::Scene&) { BootScene::Build(*content); });
    scenes.Register(MAIN_MENU, [content](Engine::Scene&) { MainMenuScene::Build(*content); });
    scenes.Register(LEVEL_SELECT, [content](Engine::Scene&) { LevelSelectScene::Build(*content); });
    scenes.Register(TUTORIAL, [content](Engine::Scene&) {
        LevelScene::Build(*content, content->Layout(GameContent::TUTORIAL_LAYOUT), LevelScene::Kind::Tutorial);
    });
    for (const auto& level : content->ScenesDataConfig->Scenes()) {
        // Looked up now, so a layout that was not loaded throws during registration and not when
        // the level opens. The raw pointer stays good because the callback also holds the content
        // that owns the layout.
        const LevelLayout* layout = &content->Layout(level.LayoutName());
        scenes.Register(level.SceneName(), [content, layout](Engine::Scene&) {
            LevelScene::Build(*content, *layout, LevelScene::Kind::Level);
        });
    }
}

void GameScenes::CheckSceneList(const GameContent& content) {
    CheckLevelNames(content);
    const auto& list = *content.ScenesDataConfig;
    // The flag decides whether the name matters: with it off, the field may hold any text, even
    // none.
    CheckNamedScene(content, list.IsLoadAppStartScene(), list.AppStartScene(), "AppStartScene");
    CheckNamedScene(content, list.IsLoadTutorScene(), list.TutorialScene(), "TutorialScene");
}

bool GameScenes::IsFixedScene(const std::string& sceneName) {
    // The constants are C strings, but comparing them with a std::string compares the text, and
    // case counts: "boot" is not a fixed scene.
    return sceneName == BOOT || sceneName == MAIN_MENU || sceneName == TUTORIAL || sceneName == LEVEL_SELECT;
}

bool GameScenes::IsGameScene(const GameContent& content, const std::string& sceneName) {
    const auto& levels = content.ScenesDataConfig->Scenes();
    return IsFixedScene(sceneName) ||
           std::any_of(levels.begin(), levels.end(), [&](const auto& level) { return level.SceneName() == sceneName; });
}

std::vector<std::string> GameScenes::SceneNames(const GameContent& content) {
    std::vector<std::string> names{BOOT, MAIN_MENU, TUTORIAL, LEVEL_SELECT};
    for (const auto& level : content.ScenesDataConfig->Scenes()) names.push_back(level.SceneName());
    return names;
}

void GameScenes::CheckLevelNames(const GameContent& content) {
    const auto& scenes = content.ScenesDataConfig->Scenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string& name = scenes[i].SceneName();
        // A level called "Tutorial" would otherwise be registered under the same name as the fixed
        // scene, and IsGameScene could not tell the two apart.
        if (IsFixedScene(name))
            throw Services::Data::ConfigError(std::string(Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE) +
                                              ": Scenes[" + std::to_string(i) + "].SceneName: '" + name +
                                              "' is the name of a fixed scene of the game");
    }
}

void GameScenes::CheckNamedScene(const GameContent& content, bool isUsed, const std::string& sceneName,
                                 const char* field) {
    if (isUsed && !IsGameScene(content, sceneName))
        throw Services::Data::ConfigError(std::string(Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE) +
                                          ": " + field + ": '" + sceneName + "' is not a scene of the game");
}

}  // namespace Scenes
