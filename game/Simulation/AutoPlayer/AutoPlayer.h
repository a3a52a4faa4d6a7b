#pragma once
// The autoplayer: plays one race of a level the way a person does, only through touches on the
// screen points of the nodes (drags, taps and double taps played by a TouchGesturePlayer into the
// touch queue, read by the level's touch handler and acted on by its player controller). Between
// two gestures it waits its profile's gesture interval of game time, longer by a hesitation drawn
// afresh each time, then asks its strategy for the next move on a fresh view of the map. It stops
// once the level is decided, so it never touches the screens that follow; it waits while the game
// is paused. Without a profile it plays as the strongest player, never slipping.
//
//   auto& player = levelObject.AddComponent<Simulation::AutoPlayer>(mapController, playerRace);
//   player.SetProfile(profiles.Casual, runSeed);
#include "Core/RaceType.h"
#include "Gameplay/AI/AutoMapView.h"
#include "Gameplay/AI/AutoMove.h"
#include "Gameplay/AI/AutoNoise.h"
#include "Gameplay/AI/AutoStrategy.h"
#include "Gameplay/Map/MapController.h"
#include "Services/Data/GameSettings/PlayerControllerSettings.h"
#include "Services/Data/Profiles/PlayerProfile.h"
#include "Simulation/Scenario/TouchGesturePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>

namespace Simulation {

class AutoPlayer final : public Engine::Component {
public:
    // The pause between two gestures is at least this much longer than a double tap's time
    // limit: two gestures on one node must never make a double tap.
    static constexpr float DOUBLE_TAP_CLEARANCE = 0.1f;

    // `map` must be initialised; the player's race is the one whose nodes it plays. The rules of
    // sending are the map's; `touchSettings` are those of the player controller that reads its
    // touches (for the double tap's time limit). Without them it reads them from the live
    // GameSettings on its first frame (the record's defaults when there is none).
    using TouchSettings = Services::Data::GameSettings::PlayerControllerSettings;
    AutoPlayer(Gameplay::Map::MapController& map, Core::RaceType race,
               std::optional<TouchSettings> touchSettings = std::nullopt);

    using Profile = Services::Data::Profiles::PlayerProfile;
    // How it plays, before its first frame; `seed` (the run's) starts the draws of its slips.
    void SetProfile(const Profile& profile, uint32_t seed);

    void OnFirstFrame() override;
    void OnFrame() override;

    int SendsPlayed() const { return _sends; }
    int UpgradesPlayed() const { return _upgrades; }

private:
    void Play(const Gameplay::AI::AutoMove& move);
    // Game seconds until the next decision: the pause and a fresh hesitation.
    float Wait();

    Engine::Ref<Gameplay::Map::MapController> _map;
    Core::RaceType _race;
    std::optional<TouchSettings> _touchSettings;
    Profile _profile;
    Gameplay::AI::AutoNoise _noise{0};
    TouchGesturePlayer _gestures;
    std::optional<Gameplay::AI::AutoMapView> _view;  // built on the first frame, on the initialised map
    std::optional<Gameplay::AI::AutoStrategy> _strategy;
    float _pause = 0.0f;
    float _nextDecision = 0.0f;
    int _sends = 0;
    int _upgrades = 0;
};

}  // namespace Simulation
