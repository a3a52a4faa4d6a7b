// What a decision point of the bot protocol costs the game on the largest level, Level_13: its
// state line written (every node with its neighbours, the transfers in the air, a few refusals)
// and a program's answer read and checked (five drags of three sources and two upgrades), each on
// its own and together. The goal is under 20 us for the two; the pipe's write and read are the
// program's side of the wait and are not counted.
#include "Gameplay/Map/MapController.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "ShippedLevels.h"
#include "Simulation/Protocol/ProtocolAnswer.h"
#include "Simulation/Protocol/ProtocolBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Core::RaceType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBattleSeconds = 40.0f;  // the bot's first waves are in the air by then
const char* const kLevel = "Level_13";

const std::string kAnswer =
    R"({"actions": [{"send": {"from": [0, 5, 9], "to": 12}}, {"send": {"from": [3, 4, 8], "to": 20}},)"
    R"( {"send": {"from": [1, 2, 6], "to": 30}}, {"send": {"from": [7, 10, 11], "to": 40}},)"
    R"( {"send": {"from": [13, 14, 15], "to": 50}}, {"upgrade": 16}, {"upgrade": 17}]})";

Gameplay::Map::MapController& MapOf(Engine::World& world) {
    for (const auto& root : world.Scenes().ActiveScene()->Roots())
        if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) return *map;
    throw std::runtime_error("the level has no map");
}

// Level_13 with the house bot, its board watching from the start, played into its battle.
struct Battle {
    Engine::World World;
    std::optional<Simulation::ProtocolBoard> Board;
    std::vector<Simulation::ProtocolRefusal> Refusals{
        {3, 0, 5, 12, Core::SendRefusal::COOLING_DOWN, Core::UpgradeRefusal::NONE},
        {3, 5, 16, -1, Core::SendRefusal::NONE, Core::UpgradeRefusal::TOO_FEW_UNITS}};

    Battle() {
        StartSeededRun(World, 1);
        const auto content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
        Scenes::GameScenes::Register(World.Scenes(), content);
        World.Scenes().LoadScene(kLevel);
        World.Step(kFrame);
        World.Step(kFrame);
        Board.emplace(MapOf(World));
        for (float played = 0.0f; played < kBattleSeconds; played += kFrame) World.Step(kFrame);
    }
    ~Battle() { Board.reset(); }
    double Now() { return World.GetClock().nowSeconds; }
};

void StateLine(benchmark::State& state) {
    Battle battle;
    std::string line;
    for (auto _ : state) {
        battle.Board->WriteState(line, RaceType::BLUE, battle.Now(), battle.Refusals, {});
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["bytes"] = static_cast<double>(line.size());
    state.counters["nodes"] = battle.Board->NodeCount();
}

void Answer(benchmark::State& state) {
    Battle battle;
    for (auto _ : state)
        benchmark::DoNotOptimize(Simulation::ProtocolAnswer::Parse(kAnswer, battle.Board->NodeCount()));
}

void DecisionPoint(benchmark::State& state) {
    Battle battle;
    std::string line;
    for (auto _ : state) {
        battle.Board->WriteState(line, RaceType::BLUE, battle.Now(), battle.Refusals, {});
        benchmark::DoNotOptimize(line.data());
        benchmark::DoNotOptimize(Simulation::ProtocolAnswer::Parse(kAnswer, battle.Board->NodeCount()));
    }
}

BENCHMARK(StateLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(Answer)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecisionPoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
