// The autoplayer's frame: pump the gesture in progress, or decide and start the next one.
#include "Simulation/AutoPlayer/AutoPlayer.h"

#include "Services/Data/GameSettings/GameSettings.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace Simulation {

// Each frame either advances the running gesture or, once the wait is over, refreshes the map
// view, asks the strategy for a move and turns it into touches. OnFirstFrame builds the view and
// the strategy from the profile, so SetProfile has to come before it. The wait for the next
// decision is counted from the frame in which a gesture ends, not from the one in which it began.
AutoPlayer::AutoPlayer(Gameplay::Map::MapController& map, Core::RaceType race,
                       std::optional<TouchSettings> touchSettings)
    : _map(map), _race(race), _touchSettings(touchSettings) {}

void AutoPlayer::SetProfile(const Profile& profile, uint32_t seed) {
    _profile = profile;
    _noise = Gameplay::AI::AutoNoise(seed);
}

void AutoPlayer::OnFirstFrame() {
    if (!_map) return;
    if (!_touchSettings) {
        const auto* settings = Services::Data::GameSettings::GameSettings::Instance();
        _touchSettings = settings ? settings->GameProcessConfig().PlayerSettings : TouchSettings{};
    }
    // With a double tap limit of 0.2 s the pause is at least 0.3 s, even if the profile's
    // GestureInterval is shorter.
    _pause = std::max(_profile.GestureInterval, _touchSettings->DoubleClickDelay + DOUBLE_TAP_CLEARANCE);
    _view.emplace(*_map, _race);
    _strategy.emplace(*_view, _profile, _noise);
    _nextDecision = Engine::Time::Now() + Wait();
}

void AutoPlayer::OnFrame() {
    if (!_map || !_strategy || _map->IsWinnerExist()) return;
    const float now = Engine::Time::Now();
    if (!_gestures.IsIdle()) {
        _gestures.Pump(now);
        if (_gestures.IsIdle()) _nextDecision = now + Wait();
        return;
    }
    // A failed Refresh leaves _nextDecision alone, so the next frame tries again without a new
    // wait.
    if (now < _nextDecision || !_view->Refresh()) return;
    if (const auto move = _strategy->Decide(now)) {
        Play(*move);
        _gestures.Pump(now);
    } else {
        _nextDecision = now + Wait();
    }
}

float AutoPlayer::Wait() { return _pause + _noise.UpTo(_profile.HesitationMax); }

void AutoPlayer::Play(const Gameplay::AI::AutoMove& move) {
    const glm::vec3 target = _view->Node(move.Target).Position;
    if (move.Type == Gameplay::AI::AutoMove::Kind::UPGRADE) {
        _gestures.DoubleTap(target);
        ++_upgrades;
        return;
    }
    // The share has to be in place before OnFrame pumps the drag's first touches.
    if (move.Share && _map) _map->SetSendShare(_race, *move.Share);
    std::vector<glm::vec3> points;
    points.reserve(move.Sources.size() + 1);
    for (int source : move.Sources) points.push_back(_view->Node(source).Position);
    points.push_back(target);
    _gestures.Drag(points);
    ++_sends;
}

}  // namespace Simulation
