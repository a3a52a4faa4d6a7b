// A busy level frame: the 40 x 40 map of BotsOnBusyMap.h, both races played by the game's bot,
// stepped headless. The timed frames cover several whole bot cycles (accumulate, upgrade,
// accumulate, attack). Reported: the median and 95th-percentile frame time, the units in flight
// on average and at most, and the unit pool growths in the timed window (none expected).
#include "BotsOnBusyMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int TIMED_FRAMES = 3600;  // a minute of play

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

long long PoolGrowths(const Engine::Logger& logger) {
    return std::ranges::count_if(logger.Captured(), [](const Engine::LogLine& line) {
        return line.text == "pool empty => create new instance!!!";
    });
}

void BM_BotsOnBusyMap(benchmark::State& state) {
    Bench::BotsOnBusyMap level;
    level.StartAndWarmUp();
    level.Map.World.GetLogger().StartCapture();

    std::vector<double> frameSeconds;
    frameSeconds.reserve(TIMED_FRAMES);
    long long inFlightSum = 0;
    long long inFlightMost = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Map.Step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frameSeconds.push_back(took.count());
        inFlightSum += level.InFlight();
        inFlightMost = std::max(inFlightMost, level.InFlight());
    }
    state.counters["median_frame_ms"] = Percentile(frameSeconds, 0.5) * 1e3;
    state.counters["p95_frame_ms"] = Percentile(frameSeconds, 0.95) * 1e3;
    state.counters["units_in_flight"] = static_cast<double>(inFlightSum) / static_cast<double>(frameSeconds.size());
    state.counters["most_in_flight"] = static_cast<double>(inFlightMost);
    state.counters["pool_growths"] = static_cast<double>(PoolGrowths(level.Map.World.GetLogger()));
    state.counters["nodes"] = static_cast<double>(level.Map.Map().Nodes().size());
}

BENCHMARK(BM_BotsOnBusyMap)->UseManualTime()->Iterations(TIMED_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
