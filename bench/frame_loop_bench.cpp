// The engine's steady-state frame: a World with components, waiting tasks and routines, stepped
// headless; and the tween engine stepping a crowd of jumping and turning objects. Besides the time
// per frame each reports the heap allocations per frame, which must be zero once everything is
// running (the game's no-allocation-per-frame goal).
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

class Busy : public Component {
public:
    int frames = 0;
    void OnFirstFrame() override { StartRoutine(Pulse()); }
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { benchmark::DoNotOptimize(frames); }

private:
    Task Pulse() {
        for (;;) co_await Delay(0.25f);
    }
};

Task EveryFrame(int& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

Task Waves(int& counter) {
    for (;;) {
        co_await Delay(0.2f);
        ++counter;
    }
}

// Steps `world` one 60 Hz frame per iteration and reports the heap allocations per frame.
void TimeSteadyFrames(benchmark::State& state, World& world) {
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}

void BM_SteadyFrame(benchmark::State& state) {
    const int population = static_cast<int>(state.range(0));
    World world;
    world.GetLogger().SetEcho(false);
    Lifetime driver;
    int counter = 0;
    for (int i = 0; i < population; ++i) {
        GameObject& object = world.CreateObject("busy");
        object.AddComponent<Busy>();
        Async::Start(EveryFrame(counter), driver);
        Async::Start(Waves(counter), driver);
    }
    world.RunFor(1.0f);  // every component started, every task waiting

    TimeSteadyFrames(state, world);
    benchmark::DoNotOptimize(counter);
}

BENCHMARK(BM_SteadyFrame)->Arg(100)->Arg(1000);

// Tweens long enough not to end while timed: the stepping alone, as the busy map has it.
void BM_SteadyTweens(benchmark::State& state) {
    const int population = static_cast<int>(state.range(0));
    World world;
    world.GetLogger().SetEcho(false);
    Tweens::Init(true, true, false, 2 * population, 0);
    for (int i = 0; i < population; ++i) {
        Transform& transform = world.CreateObject("jumper").GetTransform();
        Tweens::Jump(transform, {static_cast<float>(i), 0.0f, 100.0f}, 5.0f, 1, 1e6f);
        Tweens::RotateYaw(transform, 90.0f, 1e6f);
    }
    world.Step(1.0f / 60.0f);  // every tween started

    TimeSteadyFrames(state, world);
}

BENCHMARK(BM_SteadyTweens)->Arg(3000);

}  // namespace

BENCHMARK_MAIN();
