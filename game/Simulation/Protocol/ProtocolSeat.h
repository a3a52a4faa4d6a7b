#pragma once
// One race played by a program on the protocol, for the whole run: the channel to the program,
// how many answers it has given, and whether it still plays (a program that ended leaves its race
// standing still). At each decision point it writes the race's state line and waits, the game's
// frames standing still, for the answer, which it reads, checks and hands to the race's gestures.
// Anything the contract does not allow is an error naming the program and the line.
#include "Core/RaceType.h"
#include "Simulation/Protocol/ProtocolBoard.h"
#include "Simulation/Protocol/ProtocolChannel.h"
#include "Simulation/Protocol/ProtocolHand.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Simulation {

class ProtocolSeat {
public:
    enum class Side { PLAYER, BOT };

    // What the program sent that the contract does not allow, or an answer that did not come.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // `name` says which program it is in messages ("the player's program (--player-cmd)").
    ProtocolSeat(Side side, ProtocolChannel& channel, std::string name, double answerTimeout);

    Side GetSide() const { return _side; }
    bool IsPlaying() const { return _playing; }

    // The decision point at game time `now` for `race`: the state line, the answer, its actions
    // queued on `hand`. Throws Error.
    void Decide(ProtocolBoard& board, ProtocolHand& hand, Core::RaceType race, double now);
    // The last line (when there is a board to write it from), with what the last actions came to
    // and the level's result; then the program's input is closed.
    void Close(ProtocolBoard* board, const std::vector<ProtocolRefusal>& refusals, Core::RaceType race, double now,
               std::string_view decided);

    // A line shown in a message: at most 80 characters, anything but printable ASCII escaped.
    static std::string Excerpt(std::string_view line);

private:
    [[noreturn]] void Fail(const std::string& what) const;

    Side _side;
    ProtocolChannel& _channel;
    std::string _name;
    double _answerTimeout;
    bool _playing = true;
    int _answers = 0;
    std::string _line;  // the state line written, then the answer read, room kept between points
};

}  // namespace Simulation
