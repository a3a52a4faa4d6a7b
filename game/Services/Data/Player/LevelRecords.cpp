// Level records as JSON strings in the preference store.
#include "Services/Data/Player/LevelRecords.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Services::Data::Player {

namespace {

std::string KeyOf(const std::string& sceneName) { return LevelRecords::KEY_PREFIX + sceneName; }

LevelRecord Parse(const std::string& key, const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // Filled inside the try block, so a member of the wrong type drops the whole record,
        // including members already read.
        LevelRecord record;
        record.Won = json.value("won", false);
        record.BestTime = json.value("best_time", 0.0f);
        // Keeps the 0..3 range whatever the store holds: a stored 7 becomes 3 and a stored -1
        // becomes 0.
        record.Stars = std::clamp(json.value("stars", 0), 0, 3);
        record.Unlocked = json.value("unlocked", false);
        return record;
    } catch (const nlohmann::json::exception&) {
        Engine::Debug::LogWarning("The level record {0} holds '{1}', which is not a record: it counts as never won",
                                  key, text);
        return {};
    }
}

}  // namespace

LevelRecord LevelRecords::Get(const std::string& sceneName) const {
    const std::string key = KeyOf(sceneName);
    if (!Engine::Prefs::HasKey(key)) return {};
    return Parse(key, Engine::Prefs::GetString(key));
}

LevelRecord LevelRecords::RecordWin(const std::string& sceneName, float time, int stars) const {
    LevelRecord record = Get(sceneName);
    // Won must still hold its old value here. A level never won has BestTime 0, which std::min
    // would keep forever. Wins at 42, 50 and 30 seconds leave 42, 42 and 30.
    record.BestTime = record.Won ? std::min(record.BestTime, time) : time;
    record.Stars = std::max(record.Stars, std::clamp(stars, 0, 3));
    record.Won = true;
    Save(sceneName, record);
    return record;
}

// Reads the record first so that an earlier win, its time and its stars survive the rewrite. An
// unreadable entry is replaced by a default record with only Unlocked set.
void LevelRecords::Unlock(const std::string& sceneName) const {
    LevelRecord record = Get(sceneName);
    record.Unlocked = true;
    Save(sceneName, record);
}

void LevelRecords::Save(const std::string& sceneName, const LevelRecord& record) const {
    // These names must match the ones Parse looks up, as a missing member silently reads as its
    // default.
    const nlohmann::json json{
        {"won", record.Won}, {"best_time", record.BestTime}, {"stars", record.Stars}, {"unlocked", record.Unlocked}};
    Engine::Prefs::SetString(KeyOf(sceneName), json.dump());
}

}  // namespace Services::Data::Player
