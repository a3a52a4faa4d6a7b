// A busy level frame: a generated 40 x 40 map stepped headless while both races send and upgrade
// every few seconds, with thousands of units in the air. Each node of BLUE and RED acts every
// ACT_PERIOD seconds (the nodes staggered over the period): it upgrades when it can, one time in
// four, and otherwise sends to a random neighbour; units jump for JUMP_DURATION seconds. The map
// is warmed up first, so the timed frames see a steady stream of units. Reported: the median and
// 95th-percentile frame time, and the units in flight on average.
#include "GeneratedMapLayout.h"
#include "game/MapFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using Gameplay::Map::INode;
using Gameplay::Map::MapNode;
using Gameplay::Units::RaceType;
using Gameplay::Units::WarriorLevel;

constexpr int COLUMNS = 40;
constexpr int ROWS = 40;
constexpr float ACT_PERIOD = 2.0f;      // seconds between two moves of one node
constexpr float JUMP_DURATION = 2.0f;   // seconds a unit is in the air per hop
constexpr float WARM_UP = 12.0f;        // seconds run before timing
constexpr int TIMED_FRAMES = 600;       // ten seconds of play

// Plays both races with simple rules, a slice of the nodes each frame.
class ScriptedRaces {
public:
    explicit ScriptedRaces(Testing::MapFixture& map) : _map(map), _random(7) {
        map.Map().UnitLaunched().Add(this, [this](int, int, RaceType, WarriorLevel) { ++_inFlight; });
        map.Map().UnitLanding().Add(this, [this](int, RaceType, WarriorLevel) { --_inFlight; });
    }
    ~ScriptedRaces() {
        _map.Map().UnitLaunched().RemoveAllOf(this);
        _map.Map().UnitLanding().RemoveAllOf(this);
    }
    ScriptedRaces(const ScriptedRaces&) = delete;
    ScriptedRaces& operator=(const ScriptedRaces&) = delete;

    // The moves of the nodes whose turn falls in this frame.
    void Frame() {
        const auto& nodes = _map.Map().Nodes();
        const int framesPerPeriod = static_cast<int>(ACT_PERIOD / Testing::MapFixture::FRAME);
        for (size_t i = static_cast<size_t>(_frame % framesPerPeriod); i < nodes.size();
             i += static_cast<size_t>(framesPerPeriod))
            Act(*nodes[i]);
        ++_frame;
    }

    long long InFlight() const { return _inFlight; }

private:
    void Act(MapNode& node) {
        const RaceType race = node.MyOwner();
        if (race != RaceType::BLUE && race != RaceType::RED) return;
        if (node.IsCanUpgrade() && _random() % 4 == 0) {
            _map.Map().TryUpgradeNode(&node, race);
            return;
        }
        std::vector<INode*> neighbours;
        for (INode& neighbour : node.Neighbours()) neighbours.push_back(&neighbour);
        if (neighbours.empty()) return;
        _map.Map().TryMoveUnitsToNode(node, *neighbours[_random() % neighbours.size()]);
    }

    Testing::MapFixture& _map;
    std::mt19937 _random;
    long long _frame = 0;
    long long _inFlight = 0;
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_BusyMapFrame(benchmark::State& state) {
    Testing::MapFixture map;
    map.Config.MapSettings.StartUnitCount = 10;
    map.Config.MapSettings.TransferSettings.MoveSettings.JumpDuration = JUMP_DURATION;
    map.Build(Bench::GeneratedMapLayout(COLUMNS, ROWS, 2024));
    ScriptedRaces races(map);
    for (float t = 0.0f; t < WARM_UP; t += Testing::MapFixture::FRAME) {
        races.Frame();
        map.Step();
    }

    std::vector<double> frameSeconds;
    long long inFlightSum = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        races.Frame();
        map.Step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frameSeconds.push_back(took.count());
        inFlightSum += races.InFlight();
    }
    state.counters["median_frame_ms"] = Percentile(frameSeconds, 0.5) * 1e3;
    state.counters["p95_frame_ms"] = Percentile(frameSeconds, 0.95) * 1e3;
    state.counters["units_in_flight"] = static_cast<double>(inFlightSum) / static_cast<double>(frameSeconds.size());
    state.counters["nodes"] = static_cast<double>(map.Map().Nodes().size());
}

BENCHMARK(BM_BusyMapFrame)->UseManualTime()->Iterations(TIMED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
