#pragma once
// The game's name as art, shared by the title screen and the loading screen so both carry the
// same identity: HEXCLASH spelt on a strip of eight flat-top hex tiles laid like the board's own
// cells (each a light face inside a darker ring, the tiles alternately high and low as a hex
// column stands), HEX in the player's blue and CLASH in the rival's red, two crossed blades over
// the seam between the words, all of it shapes and the font the game ships.
#include "engine/core/GameObject.h"

#include <glm/vec2.hpp>

namespace Scenes::Prefabs {

class TitleArt {
public:
    static constexpr const char* NAME = "TitleArt";
    static constexpr const char* WORD = "HEXCLASH";
    static constexpr glm::vec2 SIZE{940.0f, 300.0f};  // the art's own rectangle, logical pixels

    // Builds the art under `parent`, its centre `centreFromTop` pixels below the parent's top edge.
    static Engine::GameObject& Build(Engine::GameObject& parent, float centreFromTop);
};

}  // namespace Scenes::Prefabs
