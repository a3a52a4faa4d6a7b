// A busy level frame: a generated 40 x 40 map stepped headless with both races played by the
// game's bot, each set up as the level driver sets one up (the bot of the map, started when play
// starts; the tween engine given the driver's capacities). The bots may throw units onto their own
// nodes, so every node of BLUE and RED sends in each attack pass, and units jump for
// JUMP_DURATION seconds, which keeps thousands of them in the air. The unit pools are sized for
// that load, as a level designed for it would size them. The map is warmed up first; the timed
// frames then cover several whole bot cycles (accumulate, upgrade, accumulate, attack).
// Reported: the median and 95th-percentile frame time, the units in flight on average and at most.
#include "GeneratedMapLayout.h"
#include "game/MapFixture.h"

#include "Gameplay/AI/Bot.h"
#include "Gameplay/GameProcess.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Gameplay::AI::Bot;
using Gameplay::Units::RaceType;
using Gameplay::Units::WarriorLevel;

constexpr int COLUMNS = 40;
constexpr int ROWS = 40;
constexpr float JUMP_DURATION = 2.0f;     // seconds a unit is in the air per hop
constexpr int UNITS_PER_NODE_TO_ACT = 12; // the bots' threshold
constexpr int POOL_SIZE = 400;            // units made up front per race and level
constexpr float WARM_UP = 40.0f;          // seconds run before timing
constexpr int TIMED_FRAMES = 3600;        // a minute of play

// Counts the travelling units through the map's trace hooks.
class FlightCounter {
public:
    explicit FlightCounter(Gameplay::Map::MapController& map) : _map(map) {
        map.UnitLaunched().Add(this, [this](int, int, RaceType, WarriorLevel) { ++_inFlight; });
        map.UnitLanding().Add(this, [this](int, RaceType, WarriorLevel) { --_inFlight; });
    }
    ~FlightCounter() {
        _map.UnitLaunched().RemoveAllOf(this);
        _map.UnitLanding().RemoveAllOf(this);
    }
    FlightCounter(const FlightCounter&) = delete;
    FlightCounter& operator=(const FlightCounter&) = delete;

    long long InFlight() const { return _inFlight; }

private:
    Gameplay::Map::MapController& _map;
    long long _inFlight = 0;
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_BotsOnBusyMap(benchmark::State& state) {
    Testing::MapFixture map;
    map.Config.MapSettings.StartUnitCount = 10;
    map.Config.MapSettings.TransferSettings.MoveSettings.JumpDuration = JUMP_DURATION;
    for (auto& race : map.Config.FactorySettings.CharacterStuff.RaceCollection)
        for (auto& archetype : race.UnitArchetypeCollection) archetype.PoolSize = POOL_SIZE;
    map.Build(Bench::GeneratedMapLayout(COLUMNS, ROWS, 2024));
    Engine::Tweens::Init(true, true, true, Gameplay::GameProcess::TWEEN_CAPACITY,
                         Gameplay::GameProcess::TWEEN_SEQUENCE_CAPACITY);
    const Bot::BotSettings settings{UNITS_PER_NODE_TO_ACT, true};
    Bot blue(settings, map.Map(), RaceType::BLUE);
    Bot red(settings, map.Map(), RaceType::RED);
    FlightCounter flights(map.Map());
    blue.Active();
    red.Active();
    map.Run(WARM_UP);

    std::vector<double> frameSeconds;
    frameSeconds.reserve(TIMED_FRAMES);
    long long inFlightSum = 0;
    long long inFlightMost = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        map.Step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frameSeconds.push_back(took.count());
        inFlightSum += flights.InFlight();
        inFlightMost = std::max(inFlightMost, flights.InFlight());
    }
    state.counters["median_frame_ms"] = Percentile(frameSeconds, 0.5) * 1e3;
    state.counters["p95_frame_ms"] = Percentile(frameSeconds, 0.95) * 1e3;
    state.counters["units_in_flight"] = static_cast<double>(inFlightSum) / static_cast<double>(frameSeconds.size());
    state.counters["most_in_flight"] = static_cast<double>(inFlightMost);
    state.counters["nodes"] = static_cast<double>(map.Map().Nodes().size());
    state.counters["winner"] = map.Map().IsWinnerExist() ? 1.0 : 0.0;
    blue.Clear();
    red.Clear();
}

BENCHMARK(BM_BotsOnBusyMap)->UseManualTime()->Iterations(TIMED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
