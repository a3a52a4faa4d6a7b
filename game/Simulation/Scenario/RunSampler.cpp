// One sample per second of the game clock.
#include "Simulation/Scenario/RunSampler.h"

#include "Simulation/Trace/TraceWriter.h"

namespace Simulation {

// Adds up units and nodes per owning race once the clock reaches _nextSample, then moves that mark
// past now. A long frame gives one sample, not several: with the mark at 1 and now at 3.2, one is
// taken and the mark becomes 4.
void RunSampler::Update(const Gameplay::Map::MapController& map, double now) {
    if (now + 1e-9 < _nextSample) return;
    RunSummary::Sample sample;
    sample.T = TraceWriter::Seconds(now);
    for (const Gameplay::Map::MapNode* node : map.Nodes()) {
        const auto race = static_cast<size_t>(node->MyOwner());
        if (race >= RunSummary::RACE_COUNT) continue;
        sample.Units[race] += node->UnitCount();
        ++sample.Nodes[race];
    }
    _samples.push_back(sample);
    while (_nextSample <= now + 1e-9) _nextSample += PERIOD;
}

}  // namespace Simulation
