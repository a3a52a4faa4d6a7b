#pragma once
// The bots of the difficulties above EASY (which plays the plain bot of BotSettings).
#include "Services/Data/GameSettings/TacticalBotSettings.h"

namespace Services::Data::GameSettings {

struct DifficultySettings {
    TacticalBotSettings Normal{.StartDelay = 10.0f, .MoveInterval = 3.0f, .HesitationMax = 2.0f,
                               .RandomTargetShare = 0.3f, .IgnoredThreatShare = 0.3f, .MaxSourcesPerMove = 3};
    TacticalBotSettings Hard{.MoveInterval = 1.0f};
};

}  // namespace Services::Data::GameSettings
