// The subscriptions and which sound each moment plays.
#include "Gameplay/FX/SoundFXController.h"

#include "Gameplay/FX/GameSounds.h"
#include "Services/Events/EventBus.h"
#include "engine/audio/Audio.h"

namespace Gameplay::FX {

namespace {
using namespace Services::Events;
using Engine::Audio;

// Turns what the map, its nodes, the player and the event bus announce into requests for named
// sounds. The constructor makes its subscriptions under `this` and Clear removes them by that same
// key, so a subscription added to one needs its counterpart in the other. Simple moments map to a
// fixed effect, a landing looks at the node's owner, and restore changes keep a flag per node
// between calls. The end of the level swaps the music through a delayed task tied to `_tasks`.
void PlayCapture(Map::INodeInfo&) { Audio::PlayEffect(GameSounds::CAPTURE); }
}  // namespace

// The flags are sized from the nodes the map holds now, so the map must already have them: a node
// with a later index would be ignored by OnRestoreStateHandler.
SoundFXController::SoundFXController(Map::MapController& map, Player::PlayerController& player,
                                     Core::RaceType playerRace)
    : _map(map), _player(&player), _playerRace(playerRace), _isCoolingDown(map.Nodes().size(), false) {
    map.UnitLaunched().Add(this,
                           [](int, int, Core::RaceType, Core::WarriorLevel) { Audio::PlayEffect(GameSounds::SEND); });
    map.UnitLanding().Add(this, &SoundFXController::OnUnitLandingHandler);
    for (Map::MapNode* node : map.Nodes()) {
        node->Stats().ChangeOwnerEvent().Add(this, &PlayCapture);
        node->ChangeRestoreStateEvent().Add(this, &SoundFXController::OnRestoreStateHandler);
    }
    player.SelectNodeEvent().Add(this, [] { Audio::PlayEffect(GameSounds::NODE_PRESS); });
    EventBus<NodeUpgradeStartEvent>::AddListener(this, &SoundFXController::OnUpgradeStartHandler);
    EventBus<NodeUpgradeCompleteEvent>::AddListener(this, &SoundFXController::OnUpgradeCompleteHandler);
    EventBus<GestureRefusedEvent>::AddListener(this, &SoundFXController::OnGestureRefusedHandler);
    EventBus<GameCompletedEvent>::AddListener(this, &SoundFXController::OnGameCompletedHandler);
    EventBus<GameLoseEvent>::AddListener(this, &SoundFXController::OnGameLoseHandler);
    Audio::PlayMusic(GameSounds::LEVEL_MUSIC);
}

SoundFXController::~SoundFXController() { Clear(); }

void SoundFXController::Clear() {
    // Ended first, so that a summary wait still pending does not start its music after the
    // controller is cleared.
    _tasks.End();
    EventBus<NodeUpgradeStartEvent>::RemoveListener(this, &SoundFXController::OnUpgradeStartHandler);
    EventBus<NodeUpgradeCompleteEvent>::RemoveListener(this, &SoundFXController::OnUpgradeCompleteHandler);
    EventBus<GestureRefusedEvent>::RemoveListener(this, &SoundFXController::OnGestureRefusedHandler);
    EventBus<GameCompletedEvent>::RemoveListener(this, &SoundFXController::OnGameCompletedHandler);
    EventBus<GameLoseEvent>::RemoveListener(this, &SoundFXController::OnGameLoseHandler);
    if (_player) _player->SelectNodeEvent().RemoveAllOf(this);
    // Nulled because the destructor runs Clear again, perhaps when the player is already gone.
    _player = nullptr;
    if (!_map) return;
    _map->UnitLaunched().RemoveAllOf(this);
    _map->UnitLanding().RemoveAllOf(this);
    for (Map::MapNode* node : _map->Nodes()) {
        node->Stats().ChangeOwnerEvent().RemoveAllOf(this);
        node->ChangeRestoreStateEvent().RemoveAllOf(this);
    }
    _map = {};
}

void SoundFXController::OnUpgradeStartHandler(const NodeUpgradeStartEvent&) {
    Audio::PlayEffect(GameSounds::UPGRADE_START);
}

void SoundFXController::OnUpgradeCompleteHandler(const NodeUpgradeCompleteEvent&) {
    Audio::PlayEffect(GameSounds::UPGRADE_COMPLETE);
}

void SoundFXController::OnGestureRefusedHandler(const GestureRefusedEvent&) { Audio::PlayEffect(GameSounds::REFUSED); }

void SoundFXController::OnGameCompletedHandler(const GameCompletedEvent&) { EndWith(GameSounds::WIN); }

void SoundFXController::OnGameLoseHandler(const GameLoseEvent&) { EndWith(GameSounds::LOSE); }

// The level's music gives way to the phrase, and once the phrase has rung out the soft loop
// plays under the summary until the player leaves the screen.
void SoundFXController::EndWith(const char* phrase) {
    Audio::StopMusic();
    Audio::PlayEffect(phrase);
    Engine::Async::Start(PlaySummaryMusicAsync(), _tasks);
}

Engine::Task SoundFXController::PlaySummaryMusicAsync() {
    co_await Engine::Delay(SUMMARY_MUSIC_DELAY);
    Audio::PlayMusic(GameSounds::SUMMARY_MUSIC);
}

// The target's owner before the unit is handed over tells a reinforcement from a hit.
void SoundFXController::OnUnitLandingHandler(int target, Core::RaceType unitRace, Core::WarriorLevel) {
    const auto& nodes = _map->Nodes();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With 5 nodes,
    // targets 0 to 4 go on, while -1 and 5 play nothing.
    if (target < 0 || static_cast<size_t>(target) >= nodes.size()) return;
    const bool isOwn = nodes[static_cast<size_t>(target)]->MyOwner() == unitRace;
    Audio::PlayEffect(isOwn ? GameSounds::REINFORCE : GameSounds::HIT);
}

// Only the player's own cool-downs chime when they are over: the bot's would be noise, and a node
// restored because it was just taken is no cool-down ending.
void SoundFXController::OnRestoreStateHandler(Map::INode& node) {
    const auto index = static_cast<size_t>(node.Index());
    // A negative index has wrapped to a huge size_t, so this one test rejects both ends.
    if (index >= _isCoolingDown.size()) return;
    const bool isPlayers = node.MyOwner() == _playerRace;
    if (!node.IsRestored()) {
        // A node that is not the player's writes false, which also wipes a flag left from an
        // earlier owner.
        _isCoolingDown[index] = isPlayers;
        return;
    }
    // Both halves are needed: a player's node lost during its cool-down has the flag but another
    // owner, and a node taken during the bot's cool-down has the right owner but no flag. Both
    // stay silent.
    if (_isCoolingDown[index] && isPlayers) Audio::PlayEffect(GameSounds::COOLDOWN_READY);
    _isCoolingDown[index] = false;
}

}  // namespace Gameplay::FX
