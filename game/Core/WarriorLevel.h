#pragma once
// The strength step of a node and its units, BASE (undeveloped) to TOP.
#include <cstdint>

namespace Core {

enum class WarriorLevel : int32_t { BASE = 0, SIMPLE = 1, STRONG = 2, ADVANCED = 3, TOP = 4 };

}  // namespace Core
