#pragma once
// The strength of a haptic pulse asked for through PlayVibroEvent.
#include <cstdint>

namespace Services::Events {

enum class VibrationType : int32_t { SELECTION = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };

}  // namespace Services::Events
