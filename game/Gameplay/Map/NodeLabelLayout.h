#pragma once
// Keeps the node labels of a crowded map apart. Each label starts at the size its hex gives it
// (NodeUI::FitToHex); wherever two labels would touch, the larger one gives way first: it shrinks
// step by step down to the legible minimum, then drops its level badge and narrows to a compact
// counter; only then does the other one give way. The
// count is the last thing a label keeps, so a player can always read how many units stand where.
// Labels of every node take part, shown or not, since an unowned node's label appears the moment
// the node is taken.
#include "Gameplay/Map/NodeUI.h"

#include <vector>

namespace Gameplay::Map {

class NodeLabelLayout {
public:
    static constexpr float SHRINK_STEP = 0.92f;  // a label's scale times this, each time it gives way
    static constexpr float GAP = 4.0f;           // logical pixels kept free between two labels

    static void Arrange(const std::vector<NodeUI*>& overlays);
    // Two labels closer than GAP.
    static bool Crowd(const Engine::Rect& a, const Engine::Rect& b);

private:
    // One step of giving way; false when the label is as small as it may get.
    static bool GiveWay(NodeUI& overlay);
};

}  // namespace Gameplay::Map
