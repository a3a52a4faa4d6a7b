#pragma once
// Takes the summary's samples: once a second of the game clock, the units standing on each race's
// nodes and the nodes each race owns, on the map being played.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/RunSummary.h"

#include <vector>

namespace Simulation {

class RunSampler {
public:
    static constexpr double PERIOD = 1.0;  // seconds of game time

    // Call after every frame with the map being played; a sample is due from `now` 0 on.
    void Update(const Gameplay::Map::MapController& map, double now);
    void FillIn(RunSummary& summary) const { summary.Samples = _samples; }

private:
    std::vector<RunSummary::Sample> _samples;
    double _nextSample = 0.0;
};

}  // namespace Simulation
