// A decision point: nothing unasked waiting, the state line out, one line back, read strictly.
#include "Simulation/Protocol/ProtocolSeat.h"

#include "Simulation/Protocol/ProtocolAnswer.h"

#include <cstdio>

namespace Simulation {
namespace {

// Holds the exchange of one seat with its program: state line out, answer in, parsed actions onto
// the hand. A closed input or ended output quietly stops the seat from playing, while early input,
// a timeout, a line too long or cut off, or an answer that does not parse throws through Fail.
// `_line` serves both directions, so the state text is gone once the answer is read.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

}  // namespace

ProtocolSeat::ProtocolSeat(Side side, ProtocolChannel& channel, std::string name, double answerTimeout)
    : _side(side), _channel(channel), _name(std::move(name)), _answerTimeout(answerTimeout) {}

std::string ProtocolSeat::Excerpt(std::string_view line) {
    constexpr size_t SHOWN = 80;
    std::string shown;
    // The limit counts bytes before escaping: a tab uses up one of the 80 but shows as \x09.
    for (const char c : line.substr(0, SHOWN)) {
        // Where char is signed, a byte such as 0xe9 would be negative and print as more than two
        // hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too (\x5c), so a literal one cannot be mistaken for the start
        // of an escape.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    if (line.size() > SHOWN) shown += "...";
    return shown;
}

void ProtocolSeat::Fail(const std::string& what) const {
    throw Error(_name + ", line " + std::to_string(_answers) + ": " + what);
}

void ProtocolSeat::Decide(ProtocolBoard& board, ProtocolHand& hand, Core::RaceType race, double now) {
    if (!_playing) return;
    if (_channel.HasUnaskedInput()) {
        ++_answers;
        Fail("written before the state line it would answer (one answer to each line)");
    }
    // Taking the refusals empties the hand's list, so each is reported in one state line only.
    board.WriteState(_line, race, now, hand.TakeRefusals(), {});
    switch (_channel.WriteLine(_line, _answerTimeout)) {
    case ProtocolChannel::Write::WROTE: break;
    case ProtocolChannel::Write::CLOSED: _playing = false; return;
    case ProtocolChannel::Write::TIMED_OUT:
        Fail("the program does not read its input (a state line waited " + Seconds(_answerTimeout) + ")");
    }
    const ProtocolChannel::Read read = _channel.ReadLine(_answerTimeout, _line);
    if (read == ProtocolChannel::Read::ENDED) {
        _playing = false;
        return;
    }
    ++_answers;
    // Fail does not return, so these cases need no break.
    switch (read) {
    case ProtocolChannel::Read::TIMED_OUT:
        Fail("no answer within " + Seconds(_answerTimeout) + " of wall time (--answer-timeout)");
    case ProtocolChannel::Read::TOO_LONG: Fail("longer than " + std::to_string(ProtocolChannel::MAX_LINE) + " bytes");
    case ProtocolChannel::Read::CUT_OFF: Fail("cut off: the program's output ended before the line's newline");
    default: break;
    }
    try {
        // Parsing finishes before Play is called, so a bad line queues none of its actions.
        hand.Play(ProtocolAnswer::Parse(_line, board.NodeCount()), _answers);
    } catch (const ProtocolAnswer::Error& error) {
        Fail(std::string(error.what()) + ": " + Excerpt(_line));
    }
}

void ProtocolSeat::Close(ProtocolBoard* board, const std::vector<ProtocolRefusal>& refusals, Core::RaceType race,
                         double now, std::string_view decided) {
    if (_playing && board) {
        board->WriteState(_line, race, now, refusals, decided);
        _channel.WriteLine(_line, _answerTimeout);
    }
    // Done even for a seat that had already stopped, so its input is closed in either case.
    _playing = false;
    _channel.CloseInput();
}

}  // namespace Simulation
