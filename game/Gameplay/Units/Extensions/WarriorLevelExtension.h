#pragma once
// Plain conversions between a warrior level and its number; neither checks the range.
#include "Core/WarriorLevel.h"

namespace Gameplay::Units::Extensions {

struct WarriorLevelExtension {
    static constexpr int ConvertLevelToInt(Core::WarriorLevel level) { return static_cast<int>(level); }
    static constexpr Core::WarriorLevel ConvertIntToLevel(int level) { return static_cast<Core::WarriorLevel>(level); }
};

}  // namespace Gameplay::Units::Extensions
