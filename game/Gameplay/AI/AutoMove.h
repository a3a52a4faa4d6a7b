#pragma once
// One move the autoplayer decided on, in node indices: a send from one or more own nodes to a
// target (played as a drag over the sources that ends on the target) or an upgrade (a double tap).
// A send may choose its share of the sources' units; without one it takes the share the race has
// (the game's half unless someone chose another), so a strategy that never sets it plays as
// before. MapController::SendAmount(node, share) tells what each share would send.
#include "Gameplay/Map/SendShare.h"

#include <optional>
#include <vector>

namespace Gameplay::AI {

struct AutoMove {
    enum class Kind { SEND, UPGRADE };

    Kind Type = Kind::SEND;
    std::vector<int> Sources;  // empty for an upgrade
    int Target = 0;            // the node sent to, or the node upgraded
    std::optional<Gameplay::Map::SendShare> Share;  // of a send: the race sends this share from now on
};

}  // namespace Gameplay::AI
