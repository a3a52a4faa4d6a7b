#pragma once
// The bots of the difficulties above EASY (which plays the plain bot of BotSettings).
#include "Services/Data/GameSettings/TacticalBotSettings.h"

namespace Services::Data::GameSettings {

struct DifficultySettings {
    TacticalBotSettings Normal{.Play = {.GestureInterval = 3.0f,
                                        .HesitationMax = 2.0f,
                                        .RandomTargetShare = 0.3f,
                                        .IgnoredThreatShare = 0.3f,
                                        .MaxSourcesPerDrag = 3},
                               .StartDelay = 10.0f};
    TacticalBotSettings Hard{.Play = {.GestureInterval = 1.0f}};
};

}  // namespace Services::Data::GameSettings
