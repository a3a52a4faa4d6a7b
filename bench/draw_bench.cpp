// Cost of drawing what the player sees, on the software renderer at the full 1080 x 1920 canvas:
// the largest shipped level, played until the bot's waves are in the air, then drawn frame after
// frame while the battle goes on (3D pass and user interface). Reports the median time of a whole
// frame and the shares of its three parts: building the draw list (projection, culling, shading,
// painter's sort), rasterising the triangles, and painting the user interface. Each part is timed
// on its own every frame (the draw list alone, the 3D pass alone, the whole frame) and the shares
// come from the medians.
#include "Gameplay/Map/MapController.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "ShippedLevels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kUnitsInTheAir = 20;          // the battle is under way once this many travel at once
constexpr float kLongestWaitSeconds = 120;  // a level whose bot never sends is reported, not waited on

Gameplay::Map::MapController& MapOf(Engine::World& world) {
    for (const auto& root : world.Scenes().ActiveScene()->Roots())
        if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) return *map;
    throw std::runtime_error("the level has no map");
}

// Plays until kUnitsInTheAir units travel at once; false when that never happens in time.
bool PlayUntilTheBattle(Engine::World& world) {
    world.Step(kFrame);  // the level scene becomes the active one
    Gameplay::Map::MapController& map = MapOf(world);
    long long inFlight = 0;
    const int tag = 0;
    map.UnitLaunched().Add(&tag, [&inFlight](int, int, RaceType, WarriorLevel) { ++inFlight; });
    map.UnitLanding().Add(&tag, [&inFlight](int, RaceType, WarriorLevel) { --inFlight; });
    for (float played = 0.0f; inFlight < kUnitsInTheAir && played < kLongestWaitSeconds; played += kFrame)
        world.Step(kFrame);
    map.UnitLaunched().RemoveAllOf(&tag);
    map.UnitLanding().RemoveAllOf(&tag);
    return inFlight >= kUnitsInTheAir;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The level opened and played until its battle is under way; false (with the benchmark told why)
// when the bot never sends.
bool OpenTheBattle(Engine::World& world, benchmark::State& state, std::string& level) {
    world.GetLogger().SetEcho(false);
    auto content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    level = LargestShippedLevel(*content);
    Scenes::GameScenes::Register(world.Scenes(), content);
    world.Scenes().LoadScene(level);
    if (PlayUntilTheBattle(world)) return true;
    state.SkipWithError("the bot sent no waves");
    return false;
}

// Frames as the player gets them: the battle goes on one frame between two drawings (the game's
// step is not timed). Two screenshots draw every frame, one the whole frame and one the 3D pass
// alone, so each keeps what it drew the frame before, as a window does. With argument 0 the 3D
// pass is drawn in full every frame instead, as it was before it was kept: run back to back, the
// two give the ratio on a machine whose load moves the absolute figures. Times are wall clock;
// the frame's CPU time (this thread's) is reported beside them.
void BM_DrawLevelMidBattle(benchmark::State& state) {
    Engine::World world;
    std::string level;
    if (!OpenTheBattle(world, state, level)) return;

    Engine::HeadlessScreenshot whole, scene;
    const bool kept = state.range(0) != 0;
    whole.Renderer().SetKeptPass(kept);
    scene.Renderer().SetKeptPass(kept);
    Engine::SdlUiPainter painter;
    whole.Renderer().SetOverlayPainter(&painter);
    Engine::DrawListBuilder builder;
    Engine::DrawList list;
    std::vector<double> builds, scenes, frames, frameCpu;
    for (auto _ : state) {
        world.Step(kFrame);
        auto start = std::chrono::steady_clock::now();
        builder.Build(world, *Engine::Camera::Main(), list);
        builds.push_back(SecondsSince(start));

        start = std::chrono::steady_clock::now();
        scene.Capture(world);
        scenes.push_back(SecondsSince(start));

        const double cpuStart = ThreadCpuSeconds();
        start = std::chrono::steady_clock::now();
        whole.Capture(world);
        frames.push_back(SecondsSince(start));
        frameCpu.push_back(ThreadCpuSeconds() - cpuStart);
    }
    whole.Renderer().SetOverlayPainter(nullptr);
    const double frame = Median(frames), pass = Median(scenes), build = Median(builds);
    state.SetLabel(level + (kept ? ", 3D pass kept" : ", 3D pass drawn in full"));
    state.counters["median_frame_ms"] = frame * 1e3;
    state.counters["median_frame_cpu_ms"] = Median(frameCpu) * 1e3;
    state.counters["project_sort_share"] = build / frame;
    state.counters["rasterise_share"] = (pass - build) / frame;
    state.counters["ui_share"] = (frame - pass) / frame;
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["game_seconds"] = world.GetClock().now;
}

}  // namespace

BENCHMARK(BM_DrawLevelMidBattle)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
