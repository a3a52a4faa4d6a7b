#pragma once
// The protocol side of a scene run: the races that programs play (the player's, the bot's, or
// both), the decision points of the first level the run plays, and the last line when the run
// ends. The scene run hands it the level once built (and keeps the house bot idle when a program
// plays the bot's race); the runner asks after every frame whether a program broke the contract
// and tells it when the run is over.
//
//   Simulation::ProtocolGame protocol({0.5, 5.0});
//   protocol.Seat(ProtocolSeat::Side::PLAYER, channel, "the player's program (standard input)");
//   runner.SetProtocol(&protocol);
#include "Core/RaceType.h"
#include "Gameplay/GameProcess.h"
#include "Gameplay/Map/MapController.h"
#include "Simulation/Protocol/ProtocolSeat.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Simulation {

class ProtocolTurns;

class ProtocolGame {
public:
    struct Timing {
        double DecisionInterval = 0.5;  // game seconds between two decision points
        double AnswerTimeout = 5.0;     // wall seconds a program has for an answer
    };

    explicit ProtocolGame(Timing timing) : _timing(timing) {}
    ~ProtocolGame();
    ProtocolGame(const ProtocolGame&) = delete;
    ProtocolGame& operator=(const ProtocolGame&) = delete;

    void Seat(ProtocolSeat::Side side, ProtocolChannel& channel, std::string name);
    bool PlaysBot() const;

    // The level is built and about to start (the first level of the run only).
    void TakeUpLevel(Gameplay::Map::MapController& map, Gameplay::GameProcess& process);
    // The first broken contract, as one message; none while every program keeps to it.
    const std::optional<std::string>& Error() const { return _error; }
    void Fail(const std::string& message);
    // The run is over: every program still playing gets the last line, with the level's winner
    // (or "none"), and its input is closed.
    void Finish(std::optional<Core::RaceType> winner);

    const Timing& GetTiming() const { return _timing; }
    std::vector<std::unique_ptr<ProtocolSeat>>& Seats() { return _seats; }

private:
    Timing _timing;
    std::vector<std::unique_ptr<ProtocolSeat>> _seats;
    Engine::Ref<ProtocolTurns> _turns;
    bool _tookUpLevel = false;
    std::optional<std::string> _error;
};

}  // namespace Simulation
