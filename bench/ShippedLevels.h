#pragma once
// The levels a benchmark plays one by one: the tutorial, then every level of the shipped list in
// play order; and the fresh start of one run of a level, the same for every run.
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Services/Events/EventBusRegistry.h"
#include "Util/CollectionExtension.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> ShippedLevels(const Scenes::GameContent& content) {
    std::vector<std::string> levels{Scenes::GameScenes::TUTORIAL};
    for (const auto& scene : content.ScenesDataConfig->Scenes()) levels.push_back(scene.SceneName());
    return levels;
}

// An empty event bus, a quiet log and the game's and the engine's random picks seeded.
inline void StartSeededRun(Engine::World& world, uint32_t seed) {
    Services::Events::EventBusRegistry::ResetAllForTests();
    world.GetLogger().SetEcho(false);
    Engine::Random::Seed(seed);
    Util::CollectionExtension::Seed(seed);
}
