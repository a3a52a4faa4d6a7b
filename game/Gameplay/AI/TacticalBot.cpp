// The tactical bot's loop: wait, look, play one move through the map's requests.
#include "Gameplay/AI/TacticalBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <limits>

namespace Gameplay::AI {

namespace {

// The strategy's knobs are a player's: the bot plays as a player of its settings would.
Services::Data::Profiles::PlayerProfile ProfileOf(const TacticalBot::Settings& settings) {
    return {.GestureInterval = settings.MoveInterval,
            .HesitationMax = settings.HesitationMax,
            .RandomTargetShare = settings.RandomTargetShare,
            .IgnoredThreatShare = settings.IgnoredThreatShare,
            .MaxSourcesPerDrag = settings.MaxSourcesPerMove,
            .MovesInnerUnits = settings.MovesInnerUnits};
}

}  // namespace

TacticalBot::TacticalBot(const Settings& settings, Map::MapController& map, Units::RaceType myRace)
    : _settings(settings),
      _map(map),
      _myRace(myRace),
      _noise(static_cast<uint32_t>(Engine::Random::Range(0, std::numeric_limits<int>::max()))),
      _view(map, myRace) {
    _strategy.emplace(_view, ProfileOf(_settings), _noise);
}

TacticalBot::~TacticalBot() { _tasks.End(); }

void TacticalBot::Active() {
    _cts.emplace();
    Engine::Async::Start(PlayAsync(_cts->Token()), _tasks);
}

void TacticalBot::Disable() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void TacticalBot::Clear() {
    Disable();
    _tasks.End();
    _tasks.Renew();
}

Engine::Task TacticalBot::PlayAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(_settings.StartDelay);
    while (!token.IsCancellationRequested()) {
        if (_map.IsWinnerExist() || !_view.Refresh()) co_return;
        if (const auto move = _strategy->Decide(Engine::Time::Now())) Play(*move);
        co_await Engine::Delay(Wait());
    }
}

float TacticalBot::Wait() { return _settings.MoveInterval + _noise.UpTo(_settings.HesitationMax); }

void TacticalBot::Play(const Simulation::AutoMove& move) {
    Map::IMapController& requests = _map;
    Map::INode& target = *_map.Nodes()[static_cast<size_t>(move.Target)];
    ++_moves;
    if (move.Type == Simulation::AutoMove::Kind::UPGRADE) {
        requests.TryUpgradeNode(&target, _myRace);
        return;
    }
    for (int source : move.Sources) requests.TryMoveUnitsToNode(*_map.Nodes()[static_cast<size_t>(source)], target);
}

}  // namespace Gameplay::AI
