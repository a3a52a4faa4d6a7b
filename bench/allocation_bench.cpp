// Heap allocations per simulated second on the busy map of BotsOnBusyMap.h once it is warmed up,
// split by what the frame is doing when they happen:
//   production - the map's per-frame update: every node's production, with the statistics
//                changes, overlay updates and recounts it causes (the per-frame path);
//   stepping   - the scheduler resuming tasks and the tweens advancing, together with the game
//                work they run: wave launches, landings, the bots' passes, cool-downs;
//   other      - the rest of the frame: the components' frame hooks (animators), the late hooks
//                and the end of the frame.
// Stepping also reports how many of its blocks were freed again while measured: none means that
// what it made is storage grown to a new peak and kept. The scheduler's and the tween engine's
// own stepping is measured apart, with no game work, by frame_loop_bench; it allocates nothing.
// The goal for the per-frame path is none at all.
#include "BotsOnBusyMap.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

enum Phase { OTHER = 0, PRODUCTION = 1, STEPPING = 2 };

// The map's per-frame update, as the level driver runs it, bracketed for the counter. Created
// last, so it is the last frame hook: the scheduler and the tweens run right after it, and its
// late hook is the first (and only) one.
class CountingMapTicker : public Engine::Component {
public:
    Engine::Ref<Gameplay::Map::MapController> Map;
    void OnFrame() override {
        g_allocationPhase = PRODUCTION;
        if (Map) Map->OnUpdate();
        g_allocationPhase = STEPPING;
    }
    void OnLateFrame() override { g_allocationPhase = OTHER; }
};

constexpr int MEASURED_FRAMES = 1200;  // twenty seconds of play

void BM_AllocationsPerSecond(benchmark::State& state) {
    Bench::BotsOnBusyMap level(false);
    level.Map.World.CreateObject("CountingMapTicker").AddComponent<CountingMapTicker>().Map = level.Map.Scene.Map;
    level.StartAndWarmUp();

    std::array<long long, ALLOCATION_PHASES> before{};
    for (int phase = 0; phase < ALLOCATION_PHASES; ++phase) before[phase] = g_allocationsByPhase[phase].load();
    TrackFreedAgain(STEPPING);
    for (auto _ : state) level.Map.Step();
    StopTracking();
    const double seconds = static_cast<double>(state.iterations()) * Testing::MapFixture::FRAME;
    std::array<double, ALLOCATION_PHASES> perSecond{};  // read before the counters below allocate
    for (int phase = 0; phase < ALLOCATION_PHASES; ++phase)
        perSecond[phase] = static_cast<double>(g_allocationsByPhase[phase].load() - before[phase]) / seconds;
    state.counters["production_per_s"] = perSecond[PRODUCTION];
    state.counters["stepping_per_s"] = perSecond[STEPPING];
    state.counters["stepping_freed_again_per_s"] = static_cast<double>(g_trackedFreedAgain) / seconds;
    state.counters["other_per_s"] = perSecond[OTHER];
    state.counters["units_in_flight"] = static_cast<double>(level.InFlight());
}

BENCHMARK(BM_AllocationsPerSecond)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
