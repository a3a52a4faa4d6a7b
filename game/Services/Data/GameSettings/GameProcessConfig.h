#pragma once
// The root configuration of the game: the race table, effects, unit factory, map, player and bot
// settings, the bots of the harder difficulties and how a level that stalls is decided.
#include "Services/Data/GameSettings/BotSettings.h"
#include "Services/Data/GameSettings/DecisionSettings.h"
#include "Services/Data/GameSettings/DifficultySettings.h"
#include "Services/Data/GameSettings/FactorySettings.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "Services/Data/GameSettings/PlayerControllerSettings.h"
#include "Services/Data/GameSettings/RaceTable.h"
#include "Services/Data/GameSettings/VFXSettings.h"

namespace Services::Data::GameSettings {

struct GameProcessConfig {
    RaceTable Races;
    VFXSettings VfxSettings;
    Services::Data::GameSettings::FactorySettings FactorySettings;
    Services::Data::GameSettings::MapSettings MapSettings;
    PlayerControllerSettings PlayerSettings;
    Services::Data::GameSettings::BotSettings BotSettings;
    Services::Data::GameSettings::DifficultySettings DifficultySettings;
    Services::Data::GameSettings::DecisionSettings DecisionSettings;
    bool IsShowDebugUI = false;
};

}  // namespace Services::Data::GameSettings
