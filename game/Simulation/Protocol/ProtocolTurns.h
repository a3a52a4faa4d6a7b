#pragma once
// The decision points of one level played on the protocol: a component on the map's object, so
// it lives exactly as long as the map it reads. It keeps the level's board and, for every seated
// race, the hand that plays its actions; each frame it plays one touch record per race and, at
// each decision point a race's hand is free for, asks that race's program. A decision point comes
// every decision interval of game time from the level's start, or once the actions of the last
// answer are all played, whichever is later; none comes once the level is decided.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Simulation/Protocol/ProtocolBoard.h"
#include "Simulation/Protocol/ProtocolHand.h"
#include "Simulation/Protocol/ProtocolSeat.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Simulation {

class ProtocolGame;

class ProtocolTurns final : public Engine::Component {
public:
    ProtocolTurns(ProtocolGame& game, Gameplay::Map::MapController& map);

    // `seat` plays `race` through `input`'s level (its own player controller).
    void AddRace(ProtocolSeat& seat, Core::RaceType race, Gameplay::Player::TouchInputHandler& input);
    // Writes every seat's last line.
    void Close(std::string_view decided);

    void OnFrame() override;

private:
    struct Turn {
        ProtocolSeat* Seat;
        Core::RaceType Race;
        std::unique_ptr<ProtocolHand> Hand;
        std::optional<double> NextDecision;  // none before the first, which comes at once
    };

    ProtocolGame& _game;
    ProtocolBoard _board;
    std::vector<Turn> _turns;
};

}  // namespace Simulation
