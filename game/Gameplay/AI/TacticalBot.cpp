// The tactical bot's loop: wait, look, play one move through the map's requests.
#include "Gameplay/AI/TacticalBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Gameplay::AI {

TacticalBot::TacticalBot(const Settings& settings, Map::MapController& map, Core::RaceType myRace)
    : _settings(settings), _map(map), _myRace(myRace), _noise(0), _view(map, myRace) {
    // The strategy keeps references to the view and the noise, so it is built once both exist.
    _strategy.emplace(_view, _settings.Play, _noise);
}

// The play loop uses the members of this object, so its task ends before they are destroyed.
TacticalBot::~TacticalBot() { _tasks.End(); }

// The slips' generator is seeded as play starts, so a level whose bot never plays (the tutorial,
// a run with the bot kept idle) draws nothing from the game's generator.
void TacticalBot::Active() {
    // Assigning to the existing object keeps the strategy's reference to it valid, so its slips
    // follow the new seed too.
    _noise = Gameplay::AI::AutoNoise(static_cast<uint32_t>(Engine::Random::Range(0, std::numeric_limits<int>::max())));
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
    _startedAt = Engine::Time::Now();
    co_await Engine::Delay(_settings.StartDelay);
    while (!token.IsCancellationRequested()) {
        // Either condition ends the loop for good. The refresh comes before the decision because
        // Decide and Strike both read the view.
        if (_map.IsWinnerExist() || !_view.Refresh()) co_return;
        const float now = Engine::Time::Now();
        std::optional<Gameplay::AI::AutoMove> move = _strategy->Decide(now);
        // The time counts from before the start delay. With a StartDelay of 5 and a PressureAfter
        // of 60, a strike is possible from 60 seconds after the start, not 65, and only when the
        // strategy finds no move.
        if (!move && now - _startedAt >= _settings.PressureAfter) move = Strike();
        if (move) Play(*move);
        co_await Engine::Delay(Wait());
    }
}

// Picks the enemy node with the fewest units among those bordering an own node; on a tie the
// lowest index stays. It does not check that the senders can take the target, and the strategy's
// record of sends is not updated.
std::optional<Gameplay::AI::AutoMove> TacticalBot::Strike() {
    std::optional<int> weakest;
    for (int i = 0; i < _view.Count(); ++i) {
        if (!_view.IsEnemy(i)) continue;
        const auto& neighbours = _view.Node(i).Neighbours;
        if (std::none_of(neighbours.begin(), neighbours.end(), [this](int n) { return _view.IsMine(n); })) continue;
        if (!weakest || _view.Node(i).Units < _view.Node(*weakest).Units) weakest = i;
    }
    if (!weakest) return std::nullopt;
    _view.HopsTo(*weakest, _hops);
    std::vector<std::pair<int, int>> senders;  // hops, node
    for (int i = 0; i < _view.Count(); ++i)
        if (_view.IsMine(i) && _view.CanSend(i) &&
            _hops[static_cast<size_t>(i)] != Gameplay::AI::AutoMapView::UNREACHABLE)
            senders.emplace_back(_hops[static_cast<size_t>(i)], i);
    if (senders.empty()) return std::nullopt;
    // Pairs sort by hops, then by node index, so the nearest senders survive the cut. With (2,1),
    // (1,7), (1,4) and a limit of 2, nodes 4 and 7 send.
    std::sort(senders.begin(), senders.end());
    senders.resize(std::min(senders.size(), static_cast<size_t>(_settings.Play.MaxSourcesPerDrag)));
    Gameplay::AI::AutoMove strike{Gameplay::AI::AutoMove::Kind::SEND, {}, *weakest};
    for (const auto& sender : senders) strike.Sources.push_back(sender.second);
    return strike;
}

float TacticalBot::Wait() { return _settings.Play.GestureInterval + _noise.UpTo(_settings.Play.HesitationMax); }

void TacticalBot::Play(const Gameplay::AI::AutoMove& move) {
    Map::IMapController& requests = _map;
    // A move holds node indices from the view, so the view and the map must list the nodes in the
    // same order.
    Map::INode& target = *_map.Nodes()[static_cast<size_t>(move.Target)];
    ++_moves;
    if (move.Type == Gameplay::AI::AutoMove::Kind::UPGRADE) {
        requests.TryUpgradeNode(&target, _myRace);
        return;
    }
    // The share is set before the sends because the move requests name only the two nodes.
    if (move.Share) _map.SetSendShare(_myRace, *move.Share);
    for (int source : move.Sources) requests.TryMoveUnitsToNode(*_map.Nodes()[static_cast<size_t>(source)], target);
}

}  // namespace Gameplay::AI
