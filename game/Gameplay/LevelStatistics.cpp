// The level's report, kept from the map's hooks.
#include "Gameplay/LevelStatistics.h"

#include "Gameplay/Map/MapController.h"

namespace Gameplay {

using Core::RaceType;

LevelStatistics::LevelStatistics(Map::MapController& map, Core::RaceType player, Core::RaceType opponent)
    : _map(map), _player(player), _opponent(opponent) {
    _report.PlayerRace = player;
    _report.OpponentRace = opponent;
    _report.Samples.reserve(SAMPLES_RESERVED);
    // Both handlers are registered with this as their key and capture it, so the destructor must
    // remove them while the map is still there.
    map.TransferStarted().Add(
        this, [this](int sender, Core::RaceType race, int units) { OnTransferStarted(sender, race, units); });
    map.NodeTakenEvent().Add(this, [this](int node, Core::RaceType owner) { OnNodeTaken(node, owner); });
}

LevelStatistics::~LevelStatistics() {
    if (!_map) return;
    _map->TransferStarted().RemoveAllOf(this);
    _map->NodeTakenEvent().RemoveAllOf(this);
}

void LevelStatistics::Start(float now) {
    _isStarted = true;
    _isRunning = true;
    _startTime = now;
    // Makes the first sample due at once, so the OnFrame call below records time 0.
    _nextSample = now;
    OnFrame(now);
}

void LevelStatistics::OnFrame(float now) {
    if (!_isRunning) return;
    // Catches up after a long frame. With a start at 10 and the next sample due at 11, a frame at
    // 13.2 adds samples stamped 1, 2 and 3, all with the counts of that frame, and leaves 14 as
    // the next due time.
    while (now >= _nextSample) {
        TakeSample(_nextSample);
        _nextSample += SAMPLE_INTERVAL;
    }
}

void LevelStatistics::Stop(float now) {
    if (!_isRunning) return;
    _isRunning = false;
    _report.Duration = now - _startTime;
    // Adds the closing sample only if the last one is older: a level lasting 42.5 gets one after
    // the sample at 42, while one lasting exactly 42 with that sample taken gets no duplicate.
    if (_report.Samples.empty() || _report.Samples.back().Time < _report.Duration) TakeSample(now);
}

void LevelStatistics::OnTransferStarted(int, Core::RaceType race, int units) {
    // Tests _isStarted, which Stop leaves set, so only what happens before Start is ignored.
    if (_isStarted && race == _player) _report.UnitsSent += units;
}

void LevelStatistics::OnNodeTaken(int, Core::RaceType owner) {
    // Counts captures, not distinct nodes: a node lost and taken again counts twice.
    if (_isStarted && owner == _player) ++_report.NodesTaken;
}

void LevelStatistics::TakeSample(float now) {
    if (!_map) return;
    // Times are stored relative to the start. Only _opponent is sampled besides the player and
    // neutral, so units of further bot races do not appear.
    _report.Samples.push_back({now - _startTime, _map->GetUnitsCount(_player), _map->GetUnitsCount(_opponent),
                               _map->GetUnitsCount(Core::RaceType::NEUTRAL)});
}

}  // namespace Gameplay
