#pragma once
// Tuning of the opponent.
#include <cstdint>

namespace Services::Data::GameSettings {

struct BotSettings {
    int32_t UnitNumberActivateActionThreshold = 20;  // average units per own node to act at
    bool IsCanThrowToMyNodes = false;                // may attacks land on its own nodes
};

}  // namespace Services::Data::GameSettings
