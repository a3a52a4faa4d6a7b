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

// The assets folder a `--assets=DIR` argument names (taken off the arguments), or the game's own:
// another folder plays its levels instead, e.g. today's levels kept as fixtures, to compare a
// build with one of before the levels changed.
inline std::string AssetsArgument(int& argc, char** argv) {
    const std::string option = "--assets=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(option, 0) != 0) continue;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return argument.substr(option.size());
    }
    return Scenes::GameContent::DefaultAssetsDirectory().string();
}

// Registers `run` as "<family>/<level>" for every level of the shipped list (or of `--assets=DIR`),
// one iteration each reported in seconds (timed by the benchmark itself when `manualTime`), and
// runs what the command line selects. The program's exit status.
inline int RunOncePerShippedLevel(int argc, char** argv, const std::string& family, LevelBenchmark run,
                                  bool manualTime = false) {
    const auto content = Scenes::GameContent::Load(AssetsArgument(argc, argv));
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
