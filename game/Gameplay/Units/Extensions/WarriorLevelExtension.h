#pragma once
// Plain conversions between a warrior level and its number; neither checks the range.
#include "Gameplay/Units/WarriorLevel.h"

namespace Gameplay::Units::Extensions {

struct WarriorLevelExtension {
    static constexpr int ConvertLevelToInt(WarriorLevel level) { return static_cast<int>(level); }
    static constexpr WarriorLevel ConvertIntToLevel(int level) { return static_cast<WarriorLevel>(level); }
};

}  // namespace Gameplay::Units::Extensions
