#pragma once
// The game's own configuration with a small level list of its own, for whole-game runs that must
// be decided in a few seconds: every level (and the tutorial) is a single BLUE node next to a
// single RED node, the player BLUE against the bot RED, and one race hits ten times harder.
#include "Scenes/GameContent.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/LevelSettings.h"
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Testing {

inline Services::Data::GameSettings::LevelSettings DuelSettings(Core::RaceType strongRace) {
    using Core::RaceType;
    using Core::WarriorLevel;
    Services::Data::GameSettings::LevelSettings settings;
    settings.PlayerRace = RaceType::BLUE;
    settings.AIRaces = {RaceType::RED};
    settings.LevelNodeStatsSettings.RacePowers = {{strongRace, 10.0f}};
    settings.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::NONE, WarriorLevel::BASE},
                                                       {RaceType::NEUTRAL, WarriorLevel::SIMPLE},
                                                       {RaceType::RED, WarriorLevel::SIMPLE},
                                                       {RaceType::BLUE, WarriorLevel::SIMPLE}};
    return settings;
}

// Levels named `levels`, in that order, after "MainMenu" and "Tutorial".
inline std::shared_ptr<const Scenes::GameContent> TinyGameContent(const std::vector<std::string>& levels,
                                                                  Core::RaceType strongRace) {
    auto content = std::make_shared<Scenes::GameContent>(
        *Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory()));
    const Scenes::LevelLayout duel = Scenes::LevelLayout::FromJson(
        nlohmann::json::parse(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})"),
        "duel");
    Services::Data::Scene::ScenesDataConfig::Values list;
    list.IsLoadAppStartScene = true;
    list.AppStartScene = "MainMenu";
    list.IsLoadTutorScene = true;
    list.TutorialScene = "Tutorial";
    list.TestLevelSettings = DuelSettings(strongRace);
    content->Layouts.clear();
    content->Layouts.emplace(Scenes::GameContent::TUTORIAL_LAYOUT, duel);
    for (const std::string& level : levels) {
        list.Scenes.emplace_back(level, DuelSettings(strongRace));
        content->Layouts.emplace(level, duel);
    }
    content->ScenesDataConfig = std::make_shared<const Services::Data::Scene::ScenesDataConfig>(std::move(list));
    return content;
}

}  // namespace Testing
