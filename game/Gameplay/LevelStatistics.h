#pragma once
// Keeps the level's report while it is played: it hears the map's sends and every node that
// changes hands (before the recount that may decide the level), and samples the units of each side once a game second (and once more at the end), so
// the win and lose screens can tell the player what happened. A plain object of the level driver;
// it lives no longer than the map it listens to.
#include "Core/LevelReport.h"
#include "Core/RaceType.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Gameplay::Map {
class MapController;
}

namespace Gameplay {

class LevelStatistics {
public:
    static constexpr float SAMPLE_INTERVAL = 1.0f;
    // Room for a quarter of an hour of samples, made up front so that sampling allocates nothing.
    static constexpr size_t SAMPLES_RESERVED = 1024;

    LevelStatistics(Map::MapController& map, Core::RaceType player, Core::RaceType opponent);
    ~LevelStatistics();
    LevelStatistics(const LevelStatistics&) = delete;
    LevelStatistics& operator=(const LevelStatistics&) = delete;

    // Play starts at game time `now`: the first sample is taken.
    void Start(float now);
    // Every frame of play: a sample once each SAMPLE_INTERVAL has passed.
    void OnFrame(float now);
    // The level is decided at `now`: the duration is fixed and a last sample taken; later calls
    // change nothing. Sends and captures still count after it (units in the air still land).
    void Stop(float now);

    const Core::LevelReport& Report() const { return _report; }

private:
    void OnTransferStarted(int sender, Core::RaceType race, int units);
    void OnNodeTaken(int node, Core::RaceType owner);
    void TakeSample(float now);

    Engine::Ref<Map::MapController> _map;
    Core::RaceType _player;
    Core::RaceType _opponent;
    Core::LevelReport _report;
    float _startTime = 0.0f;
    float _nextSample = 0.0f;
    bool _isStarted = false;
    bool _isRunning = false;  // between Start and Stop
};

}  // namespace Gameplay
