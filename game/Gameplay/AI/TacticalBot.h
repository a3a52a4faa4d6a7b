#pragma once
// The opponent of the harder difficulties. Between two moves it waits its settings' interval of
// game time (longer by a hesitation drawn afresh each time), then looks at the map the way the
// autoplayer does and plays the move a strong player would: upgrade a node that is full or safe,
// reinforce a node its enemies could take, take the target that pays best for its units (gathered
// from several of its nodes along its own land when one is not enough, the player's weakened
// nodes as well as neutral ones), or move the units of full inner nodes to the front. It plays
// only through the map's own requests, a send from each source to the target or an upgrade, so
// every rule is the map's. Once its settings' PressureAfter has passed, a decision that finds no
// such move strikes instead: the player's node next to its land that holds the fewest units, sent
// at from every node of its own that may send, nearest first, so that a level where both sides
// only hold never stalls (the strike either breaks the player's line or spends the bot's units). Its slips (a random target, an overlooked threat) draw from a
// generator of its own, seeded once from the game's, so a seeded run plays the same moves.
//
// A plain object owned by the level driver, like the easy bot.
#include "Core/RaceType.h"
#include "Gameplay/AI/AutoMapView.h"
#include "Gameplay/AI/AutoMove.h"
#include "Gameplay/AI/AutoNoise.h"
#include "Gameplay/AI/AutoStrategy.h"
#include "Gameplay/AI/IOpponent.h"
#include "Gameplay/Map/MapController.h"
#include "Services/Data/GameSettings/TacticalBotSettings.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"

#include <optional>
#include <vector>

namespace Gameplay::AI {

class TacticalBot final : public IOpponent {
public:
    using Settings = Services::Data::GameSettings::TacticalBotSettings;

    // `map` must be initialised; `myRace` is the race whose nodes the bot plays.
    TacticalBot(const Settings& settings, Map::MapController& map, Core::RaceType myRace);
    ~TacticalBot() override;
    TacticalBot(const TacticalBot&) = delete;
    TacticalBot& operator=(const TacticalBot&) = delete;

    void Active() override;
    void Disable() override;
    void Clear() override;

    // Moves played so far, sends and upgrades together.
    int MovesPlayed() const { return _moves; }

private:
    Engine::Task PlayAsync(Engine::CancellationToken token);
    void Play(const Gameplay::AI::AutoMove& move);
    // The pressing move: the weakest enemy node its nodes reach, and those that may send at it.
    std::optional<Gameplay::AI::AutoMove> Strike();
    float Wait();

    Settings _settings;
    Map::MapController& _map;
    Core::RaceType _myRace;
    Gameplay::AI::AutoNoise _noise;
    Gameplay::AI::AutoMapView _view;
    std::optional<Gameplay::AI::AutoStrategy> _strategy;
    std::vector<int> _hops;
    float _startedAt = 0.0f;
    std::optional<Engine::CancellationTokenSource> _cts;
    Engine::Lifetime _tasks;
    int _moves = 0;
};

}  // namespace Gameplay::AI
