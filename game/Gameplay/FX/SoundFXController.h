#pragma once
// The level's sound effects, heard from what the level already announces: the player's grip on a
// node, units leaving and landing, nodes changing hands, upgrades, a player's node ready to send
// again, a refused gesture, and the end of the level. The level's music starts with it (going on
// when the level is restarted) and gives way to the win or lose phrase at the end, after which a
// soft loop plays under the summary. It only listens and asks the engine to play by name: it
// changes nothing in the game, so a run plays the same with sound or without. The engine's rate limits keep busy moments a
// texture; the one wave of several units leaving together is one whoosh.
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Gameplay::FX {

class SoundFXController {
public:
    // Seconds from the end phrase to the summary's loop: the phrase rings out first.
    static constexpr float SUMMARY_MUSIC_DELAY = 1.6f;

    // Listens to the map (initialised), its nodes, the player's controller and the bus at once, and
    // asks for the level's music.
    SoundFXController(Map::MapController& map, Player::PlayerController& player, Core::RaceType playerRace);
    ~SoundFXController();
    SoundFXController(const SoundFXController&) = delete;
    SoundFXController& operator=(const SoundFXController&) = delete;

    // Removes every subscription; call before the map and the player go.
    void Clear();

    void OnUpgradeStartHandler(const Services::Events::NodeUpgradeStartEvent& evt);
    void OnUpgradeCompleteHandler(const Services::Events::NodeUpgradeCompleteEvent& evt);
    void OnGestureRefusedHandler(const Services::Events::GestureRefusedEvent& evt);
    void OnGameCompletedHandler(const Services::Events::GameCompletedEvent& evt);
    void OnGameLoseHandler(const Services::Events::GameLoseEvent& evt);

private:
    void OnUnitLandingHandler(int target, Core::RaceType unitRace, Core::WarriorLevel level);
    void OnRestoreStateHandler(Map::INode& node);
    void EndWith(const char* phrase);
    Engine::Task PlaySummaryMusicAsync();

    Engine::Ref<Map::MapController> _map;
    Player::PlayerController* _player;
    Core::RaceType _playerRace;
    std::vector<bool> _isCoolingDown;  // by node index: a cool-down of the player's is running
    Engine::Lifetime _tasks;           // the summary's music waits on it
};

}  // namespace Gameplay::FX
