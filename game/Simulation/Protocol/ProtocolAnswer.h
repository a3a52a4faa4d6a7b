#pragma once
// A program's answer to one state line, read and checked before anything of it is played:
//
//   {"actions": [{"send": {"from": [0, 5], "to": 10}}, {"upgrade": 7}]}
//
// The reader is strict, because an answer it misread would play as another move: the line must
// be one JSON object of this form and nothing else, every node a whole number naming a node of
// the map, at most MAX_ACTIONS actions of at most MAX_SOURCES sources each; an unknown field is
// refused. A send may carry its "share" (25, 50 or 100 per cent of each source's units). Nesting is
// checked before parsing and the channel bounds the line, so no answer costs more than a small,
// fixed amount to refuse.
#include "Gameplay/Map/SendShare.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace Simulation {

struct ProtocolSend {
    std::vector<int> From;  // the drag's sources, in the order it gathers them
    int To = 0;             // where it is released
    // The share the race sends from this send on; none keeps the share it has.
    std::optional<Gameplay::Map::SendShare> Share;
};

struct ProtocolUpgrade {
    int Node = 0;  // tapped twice
};

using ProtocolAction = std::variant<ProtocolSend, ProtocolUpgrade>;

class ProtocolAnswer {
public:
    static constexpr size_t MAX_ACTIONS = 64;
    static constexpr size_t MAX_SOURCES = 64;
    static constexpr int MAX_DEPTH = 8;  // the contract nests 5 deep

    // What is wrong with the answer, where: "actions[1].send.to: 99 is not a node (0 to 20)".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The actions of `line` on a map of `nodeCount` nodes; throws Error.
    static std::vector<ProtocolAction> Parse(std::string_view line, int nodeCount);
};

}  // namespace Simulation
