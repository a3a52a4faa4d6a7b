#pragma once
// How many times one level was started; an entry of the play-statistics record. Its JSON form is
// {"LevelNumber": n, "Count": n}, members in that order.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace Services::Data::Player::Analytics {

struct StartLevelAttempt {
    int32_t LevelNumber = 0;
    int32_t Count = 0;

    bool operator==(const StartLevelAttempt&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const StartLevelAttempt& attempt) {
    json = nlohmann::ordered_json{{"LevelNumber", attempt.LevelNumber}, {"Count", attempt.Count}};
}

inline void from_json(const nlohmann::ordered_json& json, StartLevelAttempt& attempt) {
    attempt.LevelNumber = json.value("LevelNumber", 0);
    attempt.Count = json.value("Count", 0);
}

}  // namespace Services::Data::Player::Analytics
