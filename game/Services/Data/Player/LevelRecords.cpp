// Level records as JSON strings in the preference store, read one field at a time.
#include "Services/Data/Player/LevelRecords.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Services::Data::Player {

namespace {

using Json = nlohmann::json;

// Get, Has and Save all build their key here, so a change to the prefix or the form of the key
// cuts off every record already stored.
std::string KeyOf(const std::string& sceneName) { return LevelRecords::KEY_PREFIX + sceneName; }

// One stored record being read: each field that is there but unusable is logged and left at its default.
class RecordReader {
public:
    RecordReader(const std::string& key, const std::string& text, const Json& json)
        : _key(key), _text(text), _json(json) {}

    void Flag(const char* field, bool& value) const {
        if (const Json* found = Find(field)) {
            if (found->is_boolean())
                value = found->get<bool>();
            else
                Refuse(field, "true or false", value ? "true" : "false");
        }
    }
    // The type test must come first, since get<double>() throws on a string or an object. The
    // value is compared as a double before it is narrowed: 1e39 is finite but beyond the largest
    // float.
    void Seconds(const char* field, float& value) const {
        if (const Json* found = Find(field)) {
            const bool usable = found->is_number() && std::isfinite(found->get<double>()) &&
                                found->get<double>() >= 0.0 &&
                                found->get<double>() <= std::numeric_limits<float>::max();
            if (usable)
                value = found->get<float>();
            else
                Refuse(field, "a number of seconds, 0 or more", fmt::format("{0}", value));
        }
    }
    void WholeNumber(const char* field, int low, int high, int& value) const {
        if (const Json* found = Find(field)) {
            // The range is tested on 64 bits, before the cast: 4294967297 cast to int first would
            // wrap to 1 and pass. A number written as 2.0 is not an integer to the JSON library
            // and is refused.
            const bool usable = found->is_number_integer() && found->get<int64_t>() >= low &&
                                found->get<int64_t>() <= high;
            if (usable)
                value = static_cast<int>(found->get<int64_t>());
            else
                Refuse(field, fmt::format("a whole number from {0} to {1}", low, high), fmt::format("{0}", value));
        }
    }

    // Percentages, at most LevelRecords::MAX_CURVE of them.
    void Curve(const char* field, std::vector<int>& value) const {
        const Json* found = Find(field);
        if (!found) return;
        // One bad entry refuses the whole curve. The is_array test also keeps out null, which has
        // size 0 and no elements and would pass the other two tests.
        const bool usable = found->is_array() && found->size() <= LevelRecords::MAX_CURVE &&
                            std::all_of(found->begin(), found->end(), [](const Json& share) {
                                return share.is_number_integer() && share.get<int64_t>() >= 0 &&
                                       share.get<int64_t>() <= 100;
                            });
        if (usable)
            value = found->get<std::vector<int>>();
        else
            Refuse(field, fmt::format("up to {0} whole numbers from 0 to 100", LevelRecords::MAX_CURVE), "no curve");
    }

private:
    // An absent field gives nullptr and is skipped without a warning, while a field that is
    // present as null is found and refused.
    const Json* Find(const char* field) const {
        const auto found = _json.find(field);
        return found == _json.end() ? nullptr : &*found;
    }
    void Refuse(const char* field, const std::string& wanted, const std::string& readAs) const {
        Engine::Debug::LogWarning("The level record {0} holds '{1}': its \"{2}\" is not {3}, so it reads as {4}", _key,
                                  _text, field, wanted, readAs);
    }

    // References, not copies: the key, the text and the parsed JSON must outlive the reader, as
    // they do in Parse.
    const std::string& _key;
    const std::string& _text;
    const Json& _json;
};

LevelRecord Parse(const std::string& key, const std::string& text) {
    // With false as the third argument malformed text does not throw but gives a discarded value,
    // which is not an object, so the test below catches it together with valid JSON of another
    // kind, such as [1].
    const Json json = Json::parse(text, nullptr, false);
    LevelRecord record;
    if (!json.is_object()) {
        Engine::Debug::LogWarning("The level record {0} holds '{1}', which is not a record: it counts as never won",
                                  key, text);
        return record;
    }
    const RecordReader reader(key, text, json);
    reader.Flag("won", record.Won);
    reader.Seconds("best_time", record.BestTime);
    reader.WholeNumber("stars", 0, LevelRecords::MAX_STARS, record.Stars);
    reader.Flag("unlocked", record.Unlocked);
    reader.Curve("best_curve", record.BestCurve);
    return record;
}

}  // namespace

LevelRecord LevelRecords::Get(const std::string& sceneName) const {
    const std::string key = KeyOf(sceneName);
    if (!Engine::Prefs::HasKey(key)) return {};
    return Parse(key, Engine::Prefs::GetString(key));
}

// True for a level that was only unlocked as well, since Unlock stores a record too.
bool LevelRecords::Has(const std::string& sceneName) const { return Engine::Prefs::HasKey(KeyOf(sceneName)); }

// Time and stars improve separately: with a best of 90 seconds and 2 stars stored, a win in 80
// seconds with 1 star leaves 80 seconds and 2 stars. The curve belongs to the best time and is
// replaced only with it; an equal time keeps the old one.
LevelRecord LevelRecords::RecordWin(const std::string& sceneName, float time, int stars,
                                    std::vector<int> curve) const {
    LevelRecord record = Get(sceneName);
    // A best time of 0 counts as unknown; compared as a real time, it could never be beaten.
    const bool isTimeKnown = record.Won && record.BestTime > 0.0f;
    if (!isTimeKnown || time < record.BestTime) {
        record.BestTime = time;
        // Curve refuses a longer list as a whole when the record is next read, so the tail is cut
        // here. The shares themselves are not checked: they must be whole percentages from 0 to
        // 100.
        if (curve.size() > MAX_CURVE) curve.resize(MAX_CURVE);
        record.BestCurve = std::move(curve);
    }
    record.Stars = std::max(record.Stars, std::clamp(stars, 0, MAX_STARS));
    record.Won = true;
    Save(sceneName, record);
    return record;
}

// Reads the record first because Save replaces the stored text as a whole; a fresh record would
// wipe the win, time and stars.
void LevelRecords::Unlock(const std::string& sceneName) const {
    LevelRecord record = Get(sceneName);
    record.Unlocked = true;
    Save(sceneName, record);
}

void LevelRecords::Save(const std::string& sceneName, const LevelRecord& record) const {
    Json json{
        {"won", record.Won}, {"best_time", record.BestTime}, {"stars", record.Stars}, {"unlocked", record.Unlocked}};
    // An empty curve is left out, and Curve then reads the missing field as no curve.
    if (!record.BestCurve.empty()) json["best_curve"] = record.BestCurve;
    Engine::Prefs::SetString(KeyOf(sceneName), json.dump());
}

}  // namespace Services::Data::Player
