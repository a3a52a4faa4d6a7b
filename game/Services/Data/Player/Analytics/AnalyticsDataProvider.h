#pragma once
// Reads and writes the play-statistics record in the preference store. A stored text that is not
// a valid record (the store was altered by other means) is logged and left in place, and Load
// starts a new empty record rather than failing.
#include "Services/Data/Player/Analytics/AnalyticsData.h"

namespace Services::Data::Player::Analytics {

class AnalyticsDataProvider {
public:
    AnalyticsData Load() const;
    // Stores the record and writes the store to the device at once.
    void Save(const AnalyticsData& analyticsData) const;
};

}  // namespace Services::Data::Player::Analytics
