#pragma once
// The play-statistics record kept in the preference store as JSON text: one object with the
// members OpenedLevels, CompletedLevels, StartLevelAttempts and GameplayTime, in that order.
// Members missing from a stored text keep their initial values.
#include "Services/Data/Player/Analytics/StartLevelAttempt.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Services::Data::Player::Analytics {

struct AnalyticsData {
    std::vector<int32_t> OpenedLevels;
    std::vector<int32_t> CompletedLevels;
    std::vector<StartLevelAttempt> StartLevelAttempts;
    float GameplayTime = 0.0f;

    bool operator==(const AnalyticsData&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const AnalyticsData& data) {
    json = nlohmann::ordered_json{
        {"OpenedLevels", data.OpenedLevels},
        {"CompletedLevels", data.CompletedLevels},
        {"StartLevelAttempts", data.StartLevelAttempts},
        {"GameplayTime", data.GameplayTime},
    };
}

inline void from_json(const nlohmann::ordered_json& json, AnalyticsData& data) {
    data.OpenedLevels = json.value("OpenedLevels", std::vector<int32_t>{});
    data.CompletedLevels = json.value("CompletedLevels", std::vector<int32_t>{});
    data.StartLevelAttempts = json.value("StartLevelAttempts", std::vector<StartLevelAttempt>{});
    data.GameplayTime = json.value("GameplayTime", 0.0f);
}

}  // namespace Services::Data::Player::Analytics
