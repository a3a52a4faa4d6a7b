// The recount of units per race that the map runs after every statistics change of any node, on a
// generated 40 x 40 map. Besides the time it reports the heap allocations per recount, counted by
// AllocationCounter.h; the goal is none. A second benchmark times a whole statistics
// change (the node's view and overlay react too) for comparison.
#include "GeneratedMapLayout.h"
#include "game/MapFixture.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int COLUMNS = 40;
constexpr int ROWS = 40;

// The map, with one recount already run so that every channel and table exists.
void BuildBenchMap(Testing::MapFixture& map) {
    map.AutoUpdate = false;
    map.Build(Bench::GeneratedMapLayout(COLUMNS, ROWS, 2024));
    map.Node(0).ChangeUnitCountEvent().Invoke();
}

template <typename Change>
void RunCounted(benchmark::State& state, Change change) {
    Testing::MapFixture map;
    BuildBenchMap(map);
    const int nodes = static_cast<int>(map.Map().Nodes().size());
    int next = 0;
    const long long before = g_allocations.load();
    long long calls = 0;
    for (auto _ : state) {
        change(map.Node(next));
        next = (next + 1) % nodes;
        ++calls;
    }
    state.counters["allocs_per_call"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(calls);
    state.counters["nodes"] = nodes;
}

void BM_Recount(benchmark::State& state) {
    RunCounted(state, [](Gameplay::Map::MapNode& node) { node.ChangeUnitCountEvent().Invoke(); });
}

void BM_StatisticsChange(benchmark::State& state) {
    RunCounted(state, [](Gameplay::Map::MapNode& node) { node.Stats().SendChangeStats(); });
}

BENCHMARK(BM_Recount);
BENCHMARK(BM_StatisticsChange);

}  // namespace

BENCHMARK_MAIN();
