#pragma once
// Shared set-up for the scene-flow tests: a World with a captured log, a level list built in
// code, and the persistent level-sequence manager made in a "Boot" scene.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Services/Data/Scene/ScenesDataConfig.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

constexpr float FRAME = 1.0f / 60.0f;

// Levels are told apart in tests by the race their player plays; the test settings by NEUTRAL.
// Every owner starts at SIMPLE, unowned nodes at BASE.
inline Services::Data::GameSettings::LevelSettings SettingsWithPlayer(Core::RaceType race) {
    using Core::RaceType;
    using Core::WarriorLevel;
    Services::Data::GameSettings::LevelSettings settings;
    settings.PlayerRace = race;
    settings.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::NONE, WarriorLevel::BASE},
                                                       {RaceType::NEUTRAL, WarriorLevel::SIMPLE},
                                                       {RaceType::RED, WarriorLevel::SIMPLE},
                                                       {RaceType::BLUE, WarriorLevel::SIMPLE}};
    return settings;
}

inline std::shared_ptr<const Services::Data::Scene::ScenesDataConfig> MakeScenesConfig(
    const std::vector<std::string>& levels, bool isLoadAppStartScene = true, bool isLoadTutorScene = true) {
    Services::Data::Scene::ScenesDataConfig::Values values;
    values.IsLoadAppStartScene = isLoadAppStartScene;
    values.AppStartScene = "MainMenu";
    values.IsLoadTutorScene = isLoadTutorScene;
    values.TutorialScene = "Tutorial";
    for (size_t i = 0; i < levels.size(); ++i)
        values.Scenes.emplace_back(levels[i], SettingsWithPlayer(i % 2 ? Core::RaceType::RED : Core::RaceType::BLUE));
    values.TestLevelSettings = SettingsWithPlayer(Core::RaceType::NEUTRAL);
    return std::make_shared<const Services::Data::Scene::ScenesDataConfig>(std::move(values));
}

// A World whose log is captured and not echoed, with the event bus emptied before and after.
class SceneFlowWorld {
public:
    SceneFlowWorld() {
        World.GetLogger().SetEcho(false);
        World.GetLogger().StartCapture();
    }
    SceneFlowWorld(const SceneFlowWorld&) = delete;
    SceneFlowWorld& operator=(const SceneFlowWorld&) = delete;

    bool Logged(const std::string& text) { return World.GetLogger().HasLine(text); }
    bool LoggedContaining(const std::string& fragment) { return World.GetLogger().HasLineContaining(fragment); }
    int CountLogged(const std::string& text) {
        int count = 0;
        for (const auto& line : World.GetLogger().Captured()) count += line.text == text;
        return count;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) World.Step(FRAME);
    }
    // Registers a scene with nothing in it.
    void RegisterEmpty(const std::string& name) {
        World.Scenes().Register(name, [](Engine::Scene&) {});
    }
    void Open(const std::string& name) {
        World.Scenes().LoadScene(name);
        World.Step(FRAME);
    }

    Engine::World World;
};

// The manager as the boot scene places it: on a root object of its own.
inline Services::Scenes::SceneDataManagerUnique& AddSceneDataManager(
    std::shared_ptr<const Services::Data::Scene::ScenesDataConfig> config) {
    return Engine::GameObject::Create("[SceneDataManager]")
        .AddComponent<Services::Scenes::SceneDataManagerUnique>(std::move(config));
}

}  // namespace Testing
