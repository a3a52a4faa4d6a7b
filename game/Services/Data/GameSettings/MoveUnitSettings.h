#pragma once
// How units sent from a node travel: in waves of `ColumAmount` side by side, each unit jumping
// along an arc to the next node.
#include <cstdint>

namespace Services::Data::GameSettings {

struct MoveUnitSettings {
    float PushDelay = 0.5f;       // seconds between two waves leaving a node
    float JumpPower = 5.0f;       // world units: height of a jump between nodes
    float JumpDuration = 1.0f;    // seconds per jump
    int32_t ColumAmount = 3;      // units per wave
    float LineUnitOffset = 2.0f;  // world units between the units of a wave
};

}  // namespace Services::Data::GameSettings
