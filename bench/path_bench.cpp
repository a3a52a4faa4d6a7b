// Path finding on a 1,600-node map (a 40 x 40 hex grid): PathManager against the plain search it
// replaces, over the same searches. Before timing, every search is run through both and must give
// the same path; afterwards the program prints how many times faster PathManager is.
#include "Gameplay/Map/Pathfinding/PathManager.h"
#include "game/FakeHexGrid.h"
#include "game/LiteralPathSearch.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::INode;
using Gameplay::Map::Pathfinding::PathManager;
using Testing::FakeHexGrid;
using Testing::LiteralPathSearch;

constexpr size_t SEARCHES = 64;

// The map, both searches and the start and end of every timed search.
struct PathBenchMap {
    PathBenchMap() : Grid(World, {40, 40, 2024, 0.0f, 0.0f}), Manager(Grid.Nodes()), Literal(Grid.Nodes()) {
        Grid.ScatterOwners(0.6, 0.25, 0.1, 0.05);
        while (Searches.size() < SEARCHES) {
            const INode& start = Grid.RandomNode();
            if (start.MyOwner() == RaceType::RED) Searches.emplace_back(&start, &Grid.RandomNode());
        }
    }

    // True when both searches agree on every search; counts those that find a path.
    bool SameResults(int& found) {
        std::vector<INode*> expected;
        std::vector<INode*> path;
        found = 0;
        for (const auto& [start, end] : Searches) {
            const bool literalFound = Literal.TryGetPath(*start, *end, expected);
            if (Manager.TryGetPath(*start, *end, path) != literalFound || path != expected) return false;
            found += literalFound ? 1 : 0;
        }
        return true;
    }

    Engine::World World;
    FakeHexGrid Grid;
    PathManager Manager;
    LiteralPathSearch Literal;
    std::vector<std::pair<const INode*, const INode*>> Searches;
};

template <typename Search>
void RunSearches(benchmark::State& state, PathBenchMap& map, Search& search) {
    std::vector<INode*> path;
    size_t next = 0;
    for (auto _ : state) {
        const auto& [start, end] = map.Searches[next];
        benchmark::DoNotOptimize(search.TryGetPath(*start, *end, path));
        next = (next + 1) % map.Searches.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The console report, plus the time per search of each benchmark for the final ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) _secondsPerSearch[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double Seconds(const std::string& name) const {
        auto found = _secondsPerSearch.find(name);
        return found == _secondsPerSearch.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> _secondsPerSearch;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PathBenchMap map;
    int found = 0;
    if (!map.SameResults(found)) {
        std::fputs("PathManager and the plain search disagree on a path; nothing timed.\n", stderr);
        return 1;
    }
    fmt::print("{} nodes, {} searches ({} find a path): both give identical results.\n", map.Grid.Size(),
               map.Searches.size(), found);

    benchmark::RegisterBenchmark("LiteralPathSearch", [&map](benchmark::State& state) {
        RunSearches(state, map, map.Literal);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PathManager", [&map](benchmark::State& state) {
        RunSearches(state, map, map.Manager);
    })->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double literal = reporter.Seconds("LiteralPathSearch");
    const double manager = reporter.Seconds("PathManager");
    if (literal > 0.0 && manager > 0.0)
        fmt::print("PathManager is {:.1f}x faster than the plain search.\n", literal / manager);
    return 0;
}
