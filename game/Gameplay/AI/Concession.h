#pragma once
// The opponent giving up a level it has plainly lost, so the player is not left taking its last
// nodes one by one: once it has held under a share of the nodes and under the same share of the
// units that the player and it hold together, while the player holds over half of all nodes,
// without a break for a while, the level is the player's and a notice says the opponent conceded.
// It only reads the map until it fires, so a level it never ends plays exactly as without it.
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "Services/Data/GameSettings/DecisionSettings.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Gameplay::AI {

class Concession {
public:
    using Settings = Services::Data::GameSettings::DecisionSettings;

    Concession(const Settings& settings, Map::MapController& map, Core::RaceType player, Core::RaceType opponent);

    // Every frame of play at game time `now`; gives the level to the player once beaten long enough.
    void OnFrame(float now);
    // Whether the opponent holds under the share of nodes and units now.
    bool IsPlainlyBeaten() const;

private:
    int NodesOf(Core::RaceType race) const;

    Settings _settings;
    Engine::Ref<Map::MapController> _map;
    Core::RaceType _player;
    Core::RaceType _opponent;
    std::optional<float> _beatenSince;
};

}  // namespace Gameplay::AI
