#pragma once
// The colour set of a unit or a hex: the albedo ("_Color") and the emission ("_Emission").
#include "engine/core/Color.h"

namespace Gameplay {

struct ColorPair {
    Engine::Color Albedo{1.0f};
    Engine::Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Gameplay
