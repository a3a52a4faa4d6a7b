#pragma once
// Everything the scene recipes build from, loaded once at start-up: the root configuration (with
// its templates), the level list and the layout of every level scene and of the tutorial. Loading
// it all up front means a broken asset stops the program with one clear error before anything
// runs, instead of in the middle of a game.
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Scenes {

struct GameContent {
    static constexpr const char* TUTORIAL_LAYOUT = "Tutorial";

    std::shared_ptr<const Services::Data::GameSettings::GameProcessConfig> GameProcessConfig;
    std::shared_ptr<const Services::Data::Scene::ScenesDataConfig> ScenesDataConfig;
    std::map<std::string, LevelLayout> Layouts;  // by layout name

    // The layout `name`; throws std::out_of_range naming it when it was not loaded.
    const LevelLayout& Layout(const std::string& name) const;

    // From an assets folder laid out like the game's own (config/, scenes.json, levels/), the
    // configuration being the game's when the folder has no config/ of its own; throws
    // Services::Data::ConfigError naming the file and the field, also when a level's settings give
    // no start level for an owner its layout starts with (the tutorial plays with the test
    // settings), or when the level list names a scene the game does not have.
    static std::shared_ptr<const GameContent> Load(const std::filesystem::path& assetsDirectory);
    // The same from a loaded configuration and level list, with the layouts from `levelsDirectory`.
    static std::shared_ptr<const GameContent> Assemble(Services::Data::GameSettings::GameProcessConfig config,
                                                       Services::Data::Scene::ScenesDataConfig scenes,
                                                       const std::filesystem::path& levelsDirectory);
    // The same with the layouts given, by name (the tutorial's and every listed level's).
    static std::shared_ptr<const GameContent> Assemble(Services::Data::GameSettings::GameProcessConfig config,
                                                       Services::Data::Scene::ScenesDataConfig scenes,
                                                       std::map<std::string, LevelLayout> layouts);
    // The game's own assets (Services::Data::AssetsDirectory says where they are looked for).
    static std::filesystem::path DefaultAssetsDirectory();
    // The configuration an assets folder plays: its own config/, or the game's when it has none,
    // so a folder of levels alone plays them by the rules the game ships.
    static std::filesystem::path ConfigDirectory(const std::filesystem::path& assetsDirectory);
};

}  // namespace Scenes
