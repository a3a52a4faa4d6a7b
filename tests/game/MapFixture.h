#pragma once
// A small playable map in a test World: the nodes of a layout built by the map scene recipe, a
// unit factory with every race and level, and the map controller initialised as the level driver
// does it. Tests of the map, the bot, the player controller and the scenario runner build on it.
//
//   Testing::MapFixture map;
//   map.Config.MapSettings.StartUnitCount = 0;   // tune before Build
//   map.Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})");
//   map.SetUnits(0, 8);
//   map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(1));
//   map.Run(2.0f);
//
// The configuration starts from fixed test values (not the shipped assets), so tests do not move
// when the game is retuned. A ticker component calls the map's OnUpdate every frame, as the level
// driver does; set AutoUpdate = false before Build to drive it by hand.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Map/MapNode.h"
#include "Scenes/LevelLayout.h"
#include "Scenes/MapSceneBuilder.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace Testing {

// Stands in for the level driver's frame callback.
class MapTicker : public Engine::Component {
public:
    Engine::Ref<Gameplay::Map::MapController> Map;
    void OnFrame() override {
        if (Map) Map->OnUpdate();
    }
};

class MapFixture {
public:
    using RaceType = Core::RaceType;
    using WarriorLevel = Core::WarriorLevel;

    static constexpr float FRAME = 1.0f / 60.0f;

    MapFixture() {
        World.GetLogger().SetEcho(false);
        Config = TestConfig();
        Level = TestLevelSettings();
    }
    MapFixture(const MapFixture&) = delete;
    MapFixture& operator=(const MapFixture&) = delete;

    // Thresholds (upgrade cost, capacity): BASE 5/10, SIMPLE 10/20, STRONG 15/30, ADVANCED 20/40,
    // TOP 25/50; a taken node gets 4 units; one unit per second; development 5 s; half the units
    // leave per send; cool-down 3 s; 3 start units; at least 2 units to send; waves of 3 units
    // 0.5 apart, 0.25 s between waves, jumps of 1 s.
    static Services::Data::GameSettings::GameProcessConfig TestConfig() {
        Services::Data::GameSettings::GameProcessConfig config;
        auto& node = config.MapSettings.NodeSettings;
        node.StatsConfig.Thresholds = {{WarriorLevel::BASE, 5, 10},
                                       {WarriorLevel::SIMPLE, 10, 20},
                                       {WarriorLevel::STRONG, 15, 30},
                                       {WarriorLevel::ADVANCED, 20, 40},
                                       {WarriorLevel::TOP, 25, 50}};
        node.StatsConfig.StartCountForNewUnit = 4;
        node.RaceSettings = {RaceColors(RaceType::NONE, 0.5f), RaceColors(RaceType::NEUTRAL, 0.7f),
                             RaceColors(RaceType::RED, 0.2f), RaceColors(RaceType::BLUE, 0.9f),
                             RaceColors(RaceType::GREEN, 0.4f), RaceColors(RaceType::YELLOW, 0.6f)};
        node.SpawnUnitDelay = 1.0f;
        node.BasicUnitDevelopmentTime = 5.0f;
        node.NumberUnitsMovedMultiplier = 0.5f;
        node.RestoreAfterAttackTime = 3;
        config.MapSettings.StartUnitCount = 3;
        config.MapSettings.TransferSettings.MinAmountInNode = 2;
        config.MapSettings.TransferSettings.MoveSettings = {0.25f, 3.0f, 1.0f, 3, 0.5f};
        for (RaceType race : {RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE, RaceType::GREEN, RaceType::YELLOW}) {
            Services::Data::Characters::CharacterStuff::RaceModel model;
            model.Type = race;
            for (int level = 0; level <= 4; ++level)
                model.UnitArchetypeCollection.push_back({static_cast<WarriorLevel>(level), {}, 4});
            config.FactorySettings.CharacterStuff.RaceCollection.push_back(model);
        }
        for (RaceType race :
             {RaceType::NONE, RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE, RaceType::GREEN, RaceType::YELLOW})
            config.MapSettings.NodeUISettings.push_back({race, {}, {0.0f, 1.0f, 0.0f, 1.0f}});
        return config;
    }

    // All powers 1; nodes of every owner start at SIMPLE except unowned ones, at BASE.
    static Services::Data::GameSettings::LevelSettings TestLevelSettings() {
        Services::Data::GameSettings::LevelSettings level;
        level.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::NONE, WarriorLevel::BASE},
                                                        {RaceType::NEUTRAL, WarriorLevel::SIMPLE},
                                                        {RaceType::RED, WarriorLevel::SIMPLE},
                                                        {RaceType::BLUE, WarriorLevel::SIMPLE},
                                                        {RaceType::GREEN, WarriorLevel::SIMPLE},
                                                        {RaceType::YELLOW, WarriorLevel::SIMPLE}};
        level.PlayerRace = RaceType::BLUE;
        level.AIRaces = {RaceType::RED};
        return level;
    }

    void Build(const Scenes::LevelLayout& layout) {
        Scenes::MapSceneBuilder::AssignTemplates(Config);
        Factory = std::make_unique<Gameplay::Factories::UnitFactory>(Config.FactorySettings,
                                                                     Level.UnitPoolPeaks, DrawsUnits);
        Scene = Scenes::MapSceneBuilder::Build(layout);
        Scene.Map->Init(Config.MapSettings, Level.LevelNodeStatsSettings, *Factory,
                        Scene.NodeOverlayParent->GetTransform(), Level.PlayerRace);
        if (AutoUpdate) World.CreateObject("MapTicker").AddComponent<MapTicker>().Map = Scene.Map;
    }
    void Build(std::string_view layoutJson) {
        Build(Scenes::LevelLayout::FromJson(nlohmann::json::parse(layoutJson), "test layout"));
    }
    void BuildLevel(std::string_view levelName) { Build(Scenes::LevelLayout::Load(levelName)); }

    Gameplay::Map::MapController& Map() { return *Scene.Map; }
    Gameplay::Map::MapNode& Node(int index) { return *Scene.Map->Nodes().at(static_cast<size_t>(index)); }

    // Sets a node's count directly (clamped to its capacity), as if it had produced or lost units.
    void SetUnits(int index, int count) {
        auto& stats = Node(index).Stats();
        stats.TakeUnits(stats.UnitCount());
        for (int i = 0; i < count && stats.UnitCount() < stats.MaxUnitAmount(); ++i)
            stats.AddUnit(stats.RaceOwner(), stats.WarriorLevel());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World.Step(FRAME);
    }
    void Run(float seconds) { World.RunFor(seconds, FRAME); }

    Engine::World World;  // first: everything below lives in it
    Services::Data::GameSettings::GameProcessConfig Config;
    Services::Data::GameSettings::LevelSettings Level;
    bool AutoUpdate = true;
    // Whether the map's unit figures are made (the factory's pools and the units' objects); a
    // benchmark of the rules alone sets it false, as a run without a renderer is.
    bool DrawsUnits = true;
    std::unique_ptr<Gameplay::Factories::UnitFactory> Factory;
    Scenes::MapScene Scene;

private:
    static Services::Data::GameSettings::RaceSettings RaceColors(RaceType race, float shade) {
        const Engine::Color color{shade, shade * 0.5f, 1.0f - shade, 1.0f};
        return {race, color, color * 0.25f, color * 0.8f, color * 0.1f};
    }
};

}  // namespace Testing
