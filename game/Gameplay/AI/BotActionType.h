#pragma once
// What the bot does when it has gathered enough units: an upgrade pass or an attack pass.
#include <cstdint>

namespace Gameplay::AI {

enum class BotActionType : int32_t { UPGRADE = 0, ATTACK = 1 };

}  // namespace Gameplay::AI
