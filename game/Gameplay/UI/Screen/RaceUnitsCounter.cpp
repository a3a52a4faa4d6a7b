// Counter texts per race.
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"

#include <fmt/format.h>

namespace Gameplay::UI::Screen {

void RaceUnitsCounter::SetCounters(std::vector<RaceCounter> counters) { _counters = std::move(counters); }

void RaceUnitsCounter::UpdateCount(Units::RaceType type, int32_t amount) {
    for (RaceCounter& counter : _counters)
        if (counter.Type == type && counter._counterText) counter._counterText->SetText(fmt::format("{0}", amount));
}

} // namespace Gameplay::UI::Screen
