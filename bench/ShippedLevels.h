#pragma once
// The levels a benchmark plays one by one: the tutorial, then every level of the shipped list in
// play order; the largest of them; the fresh start of one run of a level, the same for every
// run; and the main of a program that runs one benchmark once per level.
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Util/CollectionExtension.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline std::vector<std::string> ShippedLevels(const Scenes::GameContent& content) {
    std::vector<std::string> levels{Scenes::GameScenes::TUTORIAL};
    for (const auto& scene : content.ScenesDataConfig->Scenes()) levels.push_back(scene.SceneName());
    return levels;
}

// The listed level whose layout has the most nodes.
inline std::string LargestShippedLevel(const Scenes::GameContent& content) {
    const auto& scenes = content.ScenesDataConfig->Scenes();
    const auto largest = std::max_element(scenes.begin(), scenes.end(), [&](const auto& a, const auto& b) {
        return content.Layout(a.LayoutName()).Nodes.size() < content.Layout(b.LayoutName()).Nodes.size();
    });
    return largest->SceneName();
}

// A quiet log and the game's and the engine's random picks seeded.
inline void StartSeededRun(Engine::World& world, uint32_t seed) {
    world.GetLogger().SetEcho(false);
    Engine::Random::Seed(seed);
    Util::CollectionExtension::Seed(seed);
}

// A benchmark played once per level on the shipped content.
using LevelBenchmark = void (*)(benchmark::State&, std::shared_ptr<const Scenes::GameContent>, const std::string&);

// Registers `run` as "<family>/<level>" for every shipped level, one iteration each reported in
// seconds (timed by the benchmark itself when `manualTime`), and runs what the command line
// selects. The program's exit status.
inline int RunOncePerShippedLevel(int argc, char** argv, const std::string& family, LevelBenchmark run,
                                  bool manualTime = false) {
    const auto content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    for (const std::string& level : ShippedLevels(*content)) {
        auto* registered = benchmark::RegisterBenchmark((family + "/" + level).c_str(), run, content, level);
        if (manualTime) registered->UseManualTime();
        registered->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
