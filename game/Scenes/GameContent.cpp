// Loading the assets the scenes need.
#include "Scenes/GameContent.h"

#include "Scenes/MapSceneBuilder.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"

#include <stdexcept>

namespace Scenes {

const LevelLayout& GameContent::Layout(const std::string& name) const {
    const auto found = Layouts.find(name);
    if (found == Layouts.end()) throw std::out_of_range("No level layout '" + name + "' was loaded");
    return found->second;
}

std::shared_ptr<const GameContent> GameContent::Load(const std::filesystem::path& assetsDirectory) {
    auto content = std::make_shared<GameContent>();
    auto config = std::make_shared<Services::Data::GameSettings::GameProcessConfig>(
        Services::Data::ConfigLoader::LoadGameProcessConfig(assetsDirectory / "config"));
    MapSceneBuilder::AssignTemplates(*config);
    content->GameProcessConfig = std::move(config);
    content->ScenesDataConfig = std::make_shared<const Services::Data::Scene::ScenesDataConfig>(
        Services::Data::Scene::ScenesDataConfigLoader::Load(assetsDirectory /
                                                            Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE));
    const auto levelsDirectory = assetsDirectory / "levels";
    content->Layouts.emplace(TUTORIAL_LAYOUT, LevelLayout::Load(TUTORIAL_LAYOUT, levelsDirectory));
    for (const auto& scene : content->ScenesDataConfig->Scenes())
        if (!content->Layouts.contains(scene.LayoutName()))
            content->Layouts.emplace(scene.LayoutName(), LevelLayout::Load(scene.LayoutName(), levelsDirectory));
    return content;
}

std::filesystem::path GameContent::DefaultAssetsDirectory() { return HEXCLASH_ASSETS_DIR; }

} // namespace Scenes
