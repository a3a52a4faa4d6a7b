// The record under "AnalyticsGameData" as compact JSON text.
#include "Services/Data/Player/Analytics/AnalyticsDataProvider.h"

#include "Util/ConstPrm.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player::Analytics {

AnalyticsData AnalyticsDataProvider::Load() const {
    // A missing key is the normal first run, so it returns the empty record without logging an
    // error.
    if (!Engine::Prefs::HasKey(ConstPrm::Analitycs::GAME_DATA)) return {};
    const std::string text = Engine::Prefs::GetString(ConstPrm::Analitycs::GAME_DATA);
    try {
        // Malformed text throws in parse and a member of the wrong type throws in get; both
        // exceptions share the base class caught below.
        return nlohmann::ordered_json::parse(text).get<AnalyticsData>();
    } catch (const nlohmann::ordered_json::exception& error) {
        Engine::Debug::LogError("{0}: the stored analytics record is not valid, starting a new one: {1}",
                                ConstPrm::Analitycs::GAME_DATA, error.what());
        return {};
    }
}

void AnalyticsDataProvider::Save(const AnalyticsData& analyticsData) const {
    // ordered_json keeps the members in the order to_json lists them, where plain json would sort
    // them by name.
    Engine::Prefs::SetString(ConstPrm::Analitycs::GAME_DATA, nlohmann::ordered_json(analyticsData).dump());
    Engine::Prefs::Save();
}

}  // namespace Services::Data::Player::Analytics
