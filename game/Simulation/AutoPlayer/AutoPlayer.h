#pragma once
// The autoplayer: plays one race of a level the way a person does, only through touches on the
// screen points of the nodes (drags, taps and double taps played by a TouchGesturePlayer into the
// touch queue, read by the level's touch handler and acted on by its player controller). Between
// two gestures it waits THINK_TIME seconds of game time, then asks its strategy for the next move
// on a fresh view of the map. It stops once the level is decided, so it never touches the screens
// that follow; it waits while the game is paused.
//
//   levelObject.AddComponent<Simulation::AutoPlayer>(mapController, playerRace);
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Units/RaceType.h"
#include "Services/Data/GameSettings/PlayerControllerSettings.h"
#include "Simulation/AutoPlayer/AutoMapView.h"
#include "Simulation/AutoPlayer/AutoMove.h"
#include "Simulation/AutoPlayer/AutoStrategy.h"
#include "Simulation/Scenario/TouchGesturePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Simulation {

class AutoPlayer final : public Engine::Component {
public:
    // Game seconds between the end of one gesture and the next decision: a quick player's pace.
    // The pause is longer when a double tap's time limit is: two gestures on one node must never
    // make a double tap.
    static constexpr float THINK_TIME = 0.5f;
    static constexpr float DOUBLE_TAP_CLEARANCE = 0.1f;

    // `map` must be initialised; the player's race is the one whose nodes it plays. The rules of
    // sending are the map's; `touchSettings` are those of the player controller that reads its
    // touches (for the double tap's time limit). Without them it reads them from the live
    // GameSettings on its first frame (the record's defaults when there is none).
    using TouchSettings = Services::Data::GameSettings::PlayerControllerSettings;
    AutoPlayer(Gameplay::Map::MapController& map, Gameplay::Units::RaceType race,
               std::optional<TouchSettings> touchSettings = std::nullopt);

    void OnFirstFrame() override;
    void OnFrame() override;

    int SendsPlayed() const { return _sends; }
    int UpgradesPlayed() const { return _upgrades; }

private:
    void Play(const AutoMove& move);

    Engine::Ref<Gameplay::Map::MapController> _map;
    Gameplay::Units::RaceType _race;
    std::optional<TouchSettings> _touchSettings;
    TouchGesturePlayer _gestures;
    std::optional<AutoMapView> _view;  // built on the first frame, on the initialised map
    std::optional<AutoStrategy> _strategy;
    float _pause = THINK_TIME;
    float _nextDecision = 0.0f;
    int _sends = 0;
    int _upgrades = 0;
};

}  // namespace Simulation
