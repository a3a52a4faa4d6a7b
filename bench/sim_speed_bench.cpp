// Simulation speed: game seconds simulated per wall-clock second on each shipped level (the
// tutorial and every listed level), the game's bot against the autoplayer, headless at the game's
// fixed step of 1/60 s. One run per level with seed 1, from the level's start until it is decided
// or GAME_SECONDS have passed, so the opening, the battle and the end are all in it. Reported: game_s_per_wall_s, the game seconds the run covered, and whether the player won.
#include "ShippedLevels.h"

#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Simulation/AutoPlayer/AutoLevelMatch.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float GAME_SECONDS = 900.0f;  // as long as the level check allows a run
constexpr uint32_t SEED = 1;

void BM_SimulationSpeed(benchmark::State& state, std::shared_ptr<const Scenes::GameContent> content,
                        const std::string& level) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool won = false;
    for (auto _ : state) {
        Engine::World world;
        StartSeededRun(world, SEED);
        const auto start = std::chrono::steady_clock::now();
        Simulation::AutoLevelMatch match(world, content, level);
        while (!match.IsDecided() && world.GetClock().now < GAME_SECONDS) match.Step(FRAME);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        gameSeconds += world.GetClock().nowSeconds;
        wallSeconds += took.count();
        won = match.IsWon();
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["won"] = won ? 1.0 : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunOncePerShippedLevel(argc, argv, "BM_SimulationSpeed", BM_SimulationSpeed, true);
}
