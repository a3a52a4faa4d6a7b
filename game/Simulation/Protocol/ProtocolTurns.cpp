// A frame of a protocol level: each race's next touch record, then its decision point when due.
#include "Simulation/Protocol/ProtocolTurns.h"

#include "Services/Data/GameSettings/GameSettings.h"
#include "Simulation/Protocol/ProtocolGame.h"
#include "engine/core/World.h"

#include <cmath>

namespace Simulation {
namespace {

// Gives each seated race its turn in a frame, in the order the races were added: the hand steps,
// and if it is idle and the decision mark is reached, the seat asks its program. The time is read
// once, so all turns of a frame share it however long a program takes. A seat's error goes to the
// game and ends the frame at once.
double Now() { return Engine::World::Current().GetClock().nowSeconds; }

Services::Data::GameSettings::PlayerControllerSettings TouchSettings() {
    const auto* settings = Services::Data::GameSettings::GameSettings::Instance();
    return settings ? settings->GameProcessConfig().PlayerSettings
                    : Services::Data::GameSettings::PlayerControllerSettings{};
}

}  // namespace

ProtocolTurns::ProtocolTurns(ProtocolGame& game, Gameplay::Map::MapController& map) : _game(game), _board(map) {}

void ProtocolTurns::AddRace(ProtocolSeat& seat, Core::RaceType race, Gameplay::Player::TouchInputHandler& input) {
    _turns.push_back(
        {&seat, race, std::make_unique<ProtocolHand>(*_board.Map(), input, race, TouchSettings()), std::nullopt});
}

void ProtocolTurns::OnFrame() {
    Gameplay::Map::MapController* map = _board.Map();
    if (!map || map->IsWinnerExist() || _game.Error()) return;
    const double now = Now();
    const double interval = _game.GetTiming().DecisionInterval;
    for (Turn& turn : _turns) {
        turn.Hand->Step(now);
        // Before the first decision there is no mark, and `now` in its place makes the race due at
        // once.
        if (!turn.Hand->IsIdle() || now < turn.NextDecision.value_or(now) || !turn.Seat->IsPlaying()) continue;
        try {
            turn.Seat->Decide(_board, *turn.Hand, turn.Race, now);
        } catch (const ProtocolSeat::Error& error) {
            _game.Fail(error.what());
            return;
        }
        // The next mark of the interval after now, counted from the first decision point.
        const double mark = turn.NextDecision.value_or(now);
        // With an interval of 0.5, a mark of 2.0 and a time of 3.2, three intervals are added and
        // the next mark is 3.5; the missed marks are skipped, not caught up.
        turn.NextDecision = mark + interval * std::max(1.0, std::floor((now - mark) / interval) + 1.0);
        // The hand was idle, so this step starts the new answer's first action in the same frame.
        turn.Hand->Step(now);
    }
}

void ProtocolTurns::Close(std::string_view decided) {
    const double now = Now();
    for (Turn& turn : _turns) turn.Seat->Close(&_board, turn.Hand->TakeRefusals(), turn.Race, now, decided);
}

}  // namespace Simulation
