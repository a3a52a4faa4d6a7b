#pragma once
// The hex a node stands on: a flat-top hexagonal prism lying in the x-z plane, its top face at
// y = 0, in world units of the 16-unit node grid. Its default shape is the one the map builds and
// frames its camera around, so the hex's dimensions are written down here only.
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace Models {

struct HexPrismShape {
    float outerRadius = 8.8f;  // centre to corner; a 16-unit grid leaves a thin gap between hexes
    float innerRadius = 6.6f;  // corner radius of the inner face
    float height = 3.0f;       // the prism reaches down to y = -height
};

class HexPrism {
public:
    // Slot 0: the outer ring and the side walls; slot 1: the inner face.
    static constexpr uint32_t OuterSlot = 0;
    static constexpr uint32_t InnerSlot = 1;
    // A fresh immutable mesh that renderers share by pointer.
    static std::shared_ptr<const Engine::Mesh> Build(const HexPrismShape& shape = {});
};

}  // namespace Models
