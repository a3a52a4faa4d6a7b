#pragma once
// The player's data on the device, grouped: points and index, tutorial flags, money, the record
// of each level and play statistics. The accessors cache nothing, so any number of DataManagers may exist at once.
#include "Services/Data/Player/Analytics/AnalyticsDataProvider.h"
#include "Services/Data/Player/LevelRecords.h"
#include "Services/Data/Player/LevelTutorial.h"
#include "Services/Data/Player/PlayerBank.h"
#include "Services/Data/Player/PlayerStats.h"

namespace Services::Data {

class DataManager {
public:
    Player::PlayerStats PlayerStats;
    Player::LevelTutorial LevelTutorial;
    Player::PlayerBank Bank;
    Player::LevelRecords LevelRecords;
    Player::Analytics::AnalyticsDataProvider AnalyticsDataProvider;
};

}  // namespace Services::Data
