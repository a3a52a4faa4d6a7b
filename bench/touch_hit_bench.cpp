// Cost of the user interface's hit test for a finger going down, on the largest shipped level a
// few seconds into play (every node's overlay up, the in-game screen shown): the time of one
// test, touches spread over a grid across the whole logical screen, most of them on the map
// below the interface, a few on the pause button.
#include "ShippedLevels.h"
#include "engine/render/LogicalScreen.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlayedSeconds = 5.0f;
constexpr int kColumns = 9;
constexpr int kRows = 16;

std::vector<glm::vec2> TouchGrid() {
    std::vector<glm::vec2> points;
    const glm::vec2 cell = Engine::LogicalScreen::Size() / glm::vec2(kColumns, kRows);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) points.push_back(cell * (glm::vec2(column, row) + 0.5f));
    return points;
}

void BM_TouchDownHitTest(benchmark::State& state) {
    Engine::World world;
    StartSeededRun(world, 1);
    const auto content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    const std::string level = LargestShippedLevel(*content);
    Scenes::GameScenes::Register(world.Scenes(), content);
    world.Scenes().LoadScene(level);
    world.RunFor(kPlayedSeconds, kFrame);

    const Engine::UiSystem& ui = Engine::UiSystem::Get();
    const std::vector<glm::vec2> points = TouchGrid();
    size_t next = 0, hits = 0, tests = 0;
    for (auto _ : state) {
        const Engine::GameObject* target = ui.TouchTargetAt(points[next]);
        benchmark::DoNotOptimize(target);
        hits += target != nullptr;
        ++tests;
        next = (next + 1) % points.size();
    }
    state.SetLabel(level);
    state.counters["elements"] = static_cast<double>(ui.ElementsInDrawOrder().size());
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(tests);
}

}  // namespace

BENCHMARK(BM_TouchDownHitTest)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
