// Loading a level's map over growing node counts, up to the most a layout may hold: the layout's
// JSON text read (parsed, checked, its neighbours found from the coordinates), then the map scene
// built and the map initialised with the shipped configuration (nodes, views, overlays with their
// labels arranged, start units, the path finder), as a map scenario sets it up. Each count is
// timed from the text to the initialised map, in a World of its own (its teardown untimed); the
// fit of time against the node count is printed as its complexity. A last case times the refusal
// of a layout of ten times the limit, from its text.
#include "GeneratedMapLayout.h"

#include "Core/UnitEnumNames.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/ScenarioLevel.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using Core::RaceType;
using Core::WarriorLevel;

// The text of a generated layout of about `nodes` nodes, as nearly square as a rectangle allows.
std::string LayoutText(size_t nodes) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    const int rows = static_cast<int>((nodes + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    Scenes::LevelLayout layout = Bench::GeneratedMapLayout(columns, rows, 7);
    layout.Nodes.resize(nodes);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& node : layout.Nodes)
        list.push_back({{"q", node.Q},
                        {"r", node.R},
                        {"type", node.Type == Core::NodeType::BUILD ? "BUILD" : "TRANSIT"},
                        {"owner", node.Owner}});
    return nlohmann::json{{"nodes", list}}.dump();
}

Services::Data::GameSettings::LevelSettings Settings() {
    Services::Data::GameSettings::LevelSettings settings;
    settings.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::NONE, WarriorLevel::BASE},
                                                       {RaceType::NEUTRAL, WarriorLevel::SIMPLE},
                                                       {RaceType::RED, WarriorLevel::SIMPLE},
                                                       {RaceType::BLUE, WarriorLevel::SIMPLE}};
    return settings;
}

void BM_LayoutLoad(benchmark::State& state) {
    const auto nodes = static_cast<size_t>(state.range(0));
    const std::string text = LayoutText(nodes);
    Simulation::MapScenario scenario;
    scenario.Config =
        Services::Data::ConfigLoader::LoadGameProcessConfig(Services::Data::ConfigLoader::DefaultConfigDirectory());
    scenario.Settings = Settings();
    double seconds = 0.0;
    for (auto _ : state) {
        Engine::World world;
        world.GetLogger().SetEcho(false);
        const auto start = std::chrono::steady_clock::now();
        scenario.Layout =
            Scenes::LevelLayout::FromJson(Services::Data::ConfigLoader::ParseJson(text, "bench"), "bench");
        Simulation::ScenarioLevel level(scenario, "bench");
        benchmark::DoNotOptimize(level.Map().Nodes().data());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    state.SetComplexityN(static_cast<int64_t>(nodes));
    state.counters["us_per_node"] =
        seconds * 1e6 / static_cast<double>(state.iterations()) / static_cast<double>(nodes);
}

void BM_OversizedLayoutRefused(benchmark::State& state) {
    const std::string text = LayoutText(10 * Scenes::LevelLayout::MAX_NODES);
    for (auto _ : state) {
        try {
            Scenes::LevelLayout::FromJson(Services::Data::ConfigLoader::ParseJson(text, "bench"), "bench");
            state.SkipWithError("the oversized layout loaded");
        } catch (const Services::Data::ConfigError&) {
        }
    }
}

}  // namespace

BENCHMARK(BM_LayoutLoad)
    ->Arg(625)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(static_cast<int64_t>(Scenes::LevelLayout::MAX_NODES))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_OversizedLayoutRefused)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
