#pragma once
// The marks that tell the races apart by shape as well as by colour, laid flat on a hex's outer
// ring, one at each of its six corners, just above the face: round dots for the player's blue and
// spikes pointing outwards for the bot's red. They sit where neither the standing warrior nor the
// node's label covers them, and read at a glance in any palette, or in none.
#include "Models/HexPrism.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Models {

class RaceMarks {
public:
    static std::shared_ptr<const Engine::Mesh> Dots(const HexPrismShape& hex = {});
    static std::shared_ptr<const Engine::Mesh> Spikes(const HexPrismShape& hex = {});
};

}  // namespace Models
