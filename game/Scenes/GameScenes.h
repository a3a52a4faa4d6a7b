#pragma once
// Registers every scene of the game with the World's scene manager: "Boot" (the first scene),
// "MainMenu" (the start scene), "Tutorial", "LevelSelect" and one scene per level of the level
// list, under the names the list gives. Only these names are loadable. The level list must name
// registered scenes as its start and tutorial scenes, and no level may take the name of one of the
// fixed scenes; content loading checks that (CheckSceneList), and registration checks it again for
// content made in other ways, before anything registers.
#include "Scenes/GameContent.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneManager;
}

namespace Scenes {

class GameScenes {
public:
    static constexpr const char* BOOT = "Boot";
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* TUTORIAL = "Tutorial";
    static constexpr const char* LEVEL_SELECT = Services::Scenes::SceneDataManagerUnique::LEVEL_SELECT_SCENE;

    static void Register(Engine::SceneManager& scenes, std::shared_ptr<const GameContent> content);

    // Throws a ConfigError naming the field of the level list that names a scene Register would not
    // make, or a level that takes the name of a fixed scene.
    static void CheckSceneList(const GameContent& content);
    // Whether `sceneName` is one of the scenes Register makes for `content`.
    static bool IsGameScene(const GameContent& content, const std::string& sceneName);
    // Those names, in play order: the fixed scenes, then the levels.
    static std::vector<std::string> SceneNames(const GameContent& content);

private:
    static bool IsFixedScene(const std::string& sceneName);
    static void CheckLevelNames(const GameContent& content);
    static void CheckNamedScene(const GameContent& content, bool isUsed, const std::string& sceneName,
                                const char* field);
};

}  // namespace Scenes
