#pragma once
// The busy level the map benchmarks play: a generated 40 x 40 map with both races played by the
// game's bot, each set up as the level driver sets one up (a bot over the map controller, started
// when play starts, and the tween engine given the driver's capacities). The bots may throw units
// onto their own nodes, so every BLUE and RED node sends in each attack pass, and units jump for
// JUMP_DURATION seconds, which keeps thousands of them in the air. Every unit pool holds as many
// units as the whole map has in the air at its busiest, as a level designed for this load would
// size them, so that play in the timed window neither creates nor destroys units. The game's
// random picks (the bots' targets) and the engine's (the jump animations) start from fixed seeds,
// so every run plays the same game.
#include "GeneratedMapLayout.h"
#include "game/MapFixture.h"

#include "Gameplay/AI/Bot.h"
#include "Gameplay/GameProcess.h"
#include "Util/CollectionExtension.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <optional>

namespace Bench {

class BotsOnBusyMap {
public:
    static constexpr int COLUMNS = 40;
    static constexpr int ROWS = 40;
    static constexpr float JUMP_DURATION = 2.0f;      // seconds a unit is in the air per hop
    static constexpr int UNITS_PER_NODE_TO_ACT = 12;  // the bots' threshold
    static constexpr int POOL_SIZE = 2500;            // units made up front per race and level
    static constexpr float WARM_UP = 40.0f;           // seconds played before measuring
    static constexpr uint32_t SEED = 2024;

    // `tickMap` false leaves the map's per-frame update to the caller (see MapFixture).
    explicit BotsOnBusyMap(bool tickMap = true) {
        Util::CollectionExtension::Seed(SEED);
        Engine::Random::Seed(SEED);
        Map.AutoUpdate = tickMap;
        Map.DrawsUnits = false;  // stepped headless: the rules alone, as sim plays them
        Map.Config.MapSettings.StartUnitCount = 10;
        Map.Config.MapSettings.TransferSettings.MoveSettings.JumpDuration = JUMP_DURATION;
        for (auto& race : Map.Config.FactorySettings.CharacterStuff.RaceCollection)
            for (auto& archetype : race.UnitArchetypeCollection) archetype.PoolSize = POOL_SIZE;
        Map.Build(GeneratedMapLayout(COLUMNS, ROWS, 2024));
        Engine::Tweens::Init(true, true, true, Gameplay::GameProcess::TWEEN_CAPACITY,
                             Gameplay::GameProcess::TWEEN_SEQUENCE_CAPACITY);
        const Gameplay::AI::Bot::BotSettings settings{UNITS_PER_NODE_TO_ACT, true};
        Blue.emplace(settings, Map.Map(), Core::RaceType::BLUE);
        Red.emplace(settings, Map.Map(), Core::RaceType::RED);
        Map.Map().UnitLaunched().Add(this, [this](int, int, auto, auto) { ++_inFlight; });
        Map.Map().UnitLanding().Add(this, [this](int, auto, auto) { --_inFlight; });
    }
    ~BotsOnBusyMap() {
        Blue->Clear();
        Red->Clear();
        Map.Map().UnitLaunched().RemoveAllOf(this);
        Map.Map().UnitLanding().RemoveAllOf(this);
    }
    BotsOnBusyMap(const BotsOnBusyMap&) = delete;
    BotsOnBusyMap& operator=(const BotsOnBusyMap&) = delete;

    // Play starts: both bots begin their cycle; then WARM_UP seconds are played.
    void StartAndWarmUp() {
        Blue->Active();
        Red->Active();
        Map.Run(WARM_UP);
    }

    // Travelling units now, counted through the map's trace hooks.
    long long InFlight() const { return _inFlight; }

    Testing::MapFixture Map;
    std::optional<Gameplay::AI::Bot> Blue;
    std::optional<Gameplay::AI::Bot> Red;

private:
    long long _inFlight = 0;
};

}  // namespace Bench
