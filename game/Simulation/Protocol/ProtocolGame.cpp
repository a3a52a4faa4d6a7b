// Seats, the level taken up, the end.
#include "Simulation/Protocol/ProtocolGame.h"

#include "Core/UnitEnumNames.h"
#include "Simulation/Protocol/ProtocolTurns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Simulation {

// Defined here, where ProtocolTurns is a complete type; the header only declares it.
ProtocolGame::~ProtocolGame() = default;

void ProtocolGame::Seat(ProtocolSeat::Side side, ProtocolChannel& channel, std::string name) {
    _seats.push_back(std::make_unique<ProtocolSeat>(side, channel, std::move(name), _timing.AnswerTimeout));
}

bool ProtocolGame::PlaysBot() const {
    return std::any_of(_seats.begin(), _seats.end(),
                       [](const auto& seat) { return seat->GetSide() == ProtocolSeat::Side::BOT; });
}

void ProtocolGame::TakeUpLevel(Gameplay::Map::MapController& map, Gameplay::GameProcess& process) {
    if (_tookUpLevel) return;
    // Set before anything can fail, so a later level is passed over even when this one could not
    // be taken up.
    _tookUpLevel = true;
    Gameplay::Player::TouchInputHandler* input = nullptr;
    // Searches the active scene root by root and stops at the first handler; `input` stays null
    // when no root has one.
    for (const auto& root : Engine::World::Current().Scenes().ActiveScene()->Roots())
        if ((input = root->GetComponentInChildren<Gameplay::Player::TouchInputHandler>())) break;
    if (!input) {
        Fail("the level has no touch input to play the protocol's gestures through");
        return;
    }
    auto& turns = map.GetGameObject().AddComponent<ProtocolTurns>(*this, map);
    _turns = turns;
    for (const auto& seat : _seats) {
        const bool isPlayer = seat->GetSide() == ProtocolSeat::Side::PLAYER;
        // Fail only records the message, so the return is needed to keep a race that does not
        // exist from being added.
        if (!isPlayer && !process.HasOpponent()) {
            Fail("--bot stdio: this level has no bot's race to play");
            return;
        }
        turns.AddRace(*seat, isPlayer ? process.PlayerRace() : process.OpponentRace(), *input);
    }
}

void ProtocolGame::Fail(const std::string& message) {
    // Later failures are dropped, so the message reported is the one that came first.
    if (!_error) _error = message;
}

void ProtocolGame::Finish(std::optional<Core::RaceType> winner) {
    const std::string decided = winner ? std::string(Core::NameOf(*winner)) : "none";
    // After an error the turns are left out, but every seat is still closed below.
    if (_turns && !_error) _turns->Close(decided);
    for (const auto& seat : _seats) seat->Close(nullptr, {}, Core::RaceType::NONE, 0.0, decided);
}

}  // namespace Simulation
