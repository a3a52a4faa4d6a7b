// Counter texts per race, counting towards their targets.
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Gameplay::UI::Screen {

// Moves each entry's number towards its latest target, frame by frame. SetCounters sizes _counts
// to match _counters, so one index means the same entry in both. UpdateCount sets target and
// speed, OnFrame takes the steps, and both store and print through Write.
void RaceUnitsCounter::SetCounters(std::vector<RaceCounter> counters) {
    _counters = std::move(counters);
    _counts.assign(_counters.size(), {});
}

void RaceUnitsCounter::Write(const RaceCounter& counter, Count& count, double value) {
    count.Shown = value;
    if (counter._counterText)
        counter._counterText->SetText(fmt::format("{0}", static_cast<int32_t>(std::lround(value))));
}

void RaceUnitsCounter::UpdateCount(Core::RaceType type, int32_t amount) {
    for (size_t i = 0; i < _counters.size(); ++i) {
        if (_counters[i].Type != type) continue;
        Count& count = _counts[i];
        count.Target = amount;
        if (!count.Shown) {
            Write(_counters[i], count, amount);
            continue;
        }
        // The whole way in COUNT_SECONDS, and never slower than ten numbers a second.
        count.Speed = std::max(std::abs(amount - *count.Shown) / COUNT_SECONDS, 10.0);
    }
}

void RaceUnitsCounter::OnFrame() {
    const double step = Engine::Time::Delta();
    for (size_t i = 0; i < _counters.size(); ++i) {
        Count& count = _counts[i];
        if (!count.Shown || *count.Shown == count.Target) continue;
        const double gap = count.Target - *count.Shown;
        // Limited to the gap, so a long frame cannot carry the number past its target.
        const double move = std::min(std::abs(gap), count.Speed * step);
        Write(_counters[i], count, *count.Shown + std::copysign(move, gap));
    }
}

}  // namespace Gameplay::UI::Screen
