// Loading the assets the scenes need.
#include "Scenes/GameContent.h"

#include "Core/UnitEnumNames.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MapSceneBuilder.h"
#include "Services/Data/AssetsDirectory.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigRules.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Scenes {
namespace {

// Every owner a layout starts with needs a start level in the settings it is played with; a gap
// would otherwise stop the level at its first frame, long after start-up.
void CheckStartLevels(const Services::Data::GameSettings::LevelSettings& settings, const std::string& settingsPath,
                      const LevelLayout& layout, const std::string& layoutName) {
    // No owner is skipped, so nodes owned by RaceType::NONE need an entry too. Only the presence
    // of an entry is tested here, not its level.
    const auto& startLevels = settings.LevelNodeStatsSettings.RaceStartLevels;
    for (const auto& node : layout.Nodes) {
        const bool hasStartLevel = std::any_of(startLevels.begin(), startLevels.end(),
                                               [&](const auto& entry) { return entry.Type == node.Owner; });
        // Stops at the first gap. The settings path leads to the field to edit: for the tutorial
        // it reads TestLevelSettings.LevelNodeStatsSettings.RaceStartLevels, followed by the owner
        // and the layout.
        if (!hasStartLevel)
            throw Services::Data::ConfigError(
                std::string(Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE) + ": " + settingsPath +
                ".LevelNodeStatsSettings.RaceStartLevels: no start level for " + std::string(Core::NameOf(node.Owner)) +
                ", which layout " + layoutName + " starts with");
    }
}

// ...its sides and start owners need races of the table, and the configuration's unit thresholds
// every level those nodes start at.
void CheckStartLevels(const GameContent& content) {
    // Both configurations are dereferenced and the layouts looked up by name, so the content must
    // be fully filled in before this runs.
    const auto& list = *content.ScenesDataConfig;
    const std::string gameProcessSource = std::string("config/") + Services::Data::ConfigLoader::GAME_PROCESS_FILE;
    const auto check = [&](const Services::Data::GameSettings::LevelSettings& settings, const std::string& path,
                           const std::string& layoutName) {
        const LevelLayout& layout = content.Layout(layoutName);
        // One entry per node in layout order, so an owner appears as often as it holds nodes.
        std::vector<Core::RaceType> startOwners;
        for (const auto& node : layout.Nodes) startOwners.push_back(node.Owner);
        Services::Data::ConfigRules::CheckLevelRaces(content.GameProcessConfig->Races, gameProcessSource, settings,
                                                     Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE, path,
                                                     startOwners, "levels/" + layoutName + ".json");
        CheckStartLevels(settings, path, layout, layoutName);
        Services::Data::ConfigRules::CheckStartLevels(*content.GameProcessConfig, gameProcessSource, settings,
                                                      Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE, path);
    };
    // The tutorial is not taken from the level list, so it is checked on its own, with the test
    // settings it plays with.
    check(list.TestLevelSettings(), "TestLevelSettings", GameContent::TUTORIAL_LAYOUT);
    // The index goes into the path, counted from zero, so an error in the third listed scene
    // points at Scenes[2].LevelSettings.
    for (size_t i = 0; i < list.Scenes().size(); ++i)
        check(list.Scenes()[i].LevelSettings(), "Scenes[" + std::to_string(i) + "].LevelSettings",
              list.Scenes()[i].LayoutName());
}

}  // namespace

// The reference points into `Layouts`, so it holds only while this content lives and the entry
// stays in the map.
const LevelLayout& GameContent::Layout(const std::string& name) const {
    const auto found = Layouts.find(name);
    if (found == Layouts.end()) throw std::out_of_range("No level layout '" + name + "' was loaded");
    return found->second;
}

// Only the configuration can fall back to the game's own folder; the level list and the layouts
// are read from the given folder in every case.
std::shared_ptr<const GameContent> GameContent::Load(const std::filesystem::path& assetsDirectory) {
    auto config = Services::Data::ConfigLoader::LoadGameProcessConfig(ConfigDirectory(assetsDirectory));
    auto scenes = Services::Data::Scene::ScenesDataConfigLoader::Load(
        assetsDirectory / Services::Data::Scene::ScenesDataConfigLoader::SCENES_FILE);
    return Assemble(std::move(config), std::move(scenes), assetsDirectory / "levels");
}

std::shared_ptr<const GameContent> GameContent::Assemble(Services::Data::GameSettings::GameProcessConfig config,
                                                         Services::Data::Scene::ScenesDataConfig scenes,
                                                         const std::filesystem::path& levelsDirectory) {
    // Keyed by layout name, so scenes that share a layout load it once, and a scene that uses the
    // tutorial's layout finds it already there. The names are read from `scenes` before it is
    // moved on below.
    std::map<std::string, LevelLayout> layouts;
    layouts.emplace(TUTORIAL_LAYOUT, LevelLayout::Load(TUTORIAL_LAYOUT, levelsDirectory));
    for (const auto& scene : scenes.Scenes())
        if (!layouts.contains(scene.LayoutName()))
            layouts.emplace(scene.LayoutName(), LevelLayout::Load(scene.LayoutName(), levelsDirectory));
    return Assemble(std::move(config), std::move(scenes), std::move(layouts));
}

// The last step of every way of loading, so content built from files and content built from given
// layouts pass the same checks.
std::shared_ptr<const GameContent> GameContent::Assemble(Services::Data::GameSettings::GameProcessConfig config,
                                                         Services::Data::Scene::ScenesDataConfig scenes,
                                                         std::map<std::string, LevelLayout> layouts) {
    auto content = std::make_shared<GameContent>();
    // Has to come before the move below: from then on the configuration is held as const and can
    // no longer be given its templates.
    MapSceneBuilder::AssignTemplates(config);
    content->GameProcessConfig =
        std::make_shared<const Services::Data::GameSettings::GameProcessConfig>(std::move(config));
    content->ScenesDataConfig = std::make_shared<const Services::Data::Scene::ScenesDataConfig>(std::move(scenes));
    content->Layouts = std::move(layouts);
    // The checks run last because they read the finished content. If one throws, the content is
    // released and the caller receives nothing half-built.
    CheckStartLevels(*content);
    GameScenes::CheckSceneList(*content);
    return content;
}

std::filesystem::path GameContent::DefaultAssetsDirectory() { return Services::Data::AssetsDirectory::Default(); }

std::filesystem::path GameContent::ConfigDirectory(const std::filesystem::path& assetsDirectory) {
    const std::filesystem::path own = assetsDirectory / "config";
    // The choice is for the folder as a whole: once a config/ directory exists, even an incomplete
    // one, its path is returned and no single file is taken from the game's. A plain file named
    // config does not count.
    return std::filesystem::is_directory(own) ? own : DefaultAssetsDirectory() / "config";
}

}  // namespace Scenes
