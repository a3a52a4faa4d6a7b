// Sends in flight, by target.
#include "Gameplay/AI/AutoCommitments.h"

#include <algorithm>

namespace Gameplay::AI {

void AutoCommitments::Add(int target, Core::RaceType owner, float amount, float until) {
    _entries.push_back(Entry{target, owner, amount, until});
}

// Once the target changes hands, entries under its former owner stop counting, though they stay
// stored until they expire.
float AutoCommitments::OnTheWay(int target, Core::RaceType owner) const {
    float sum = 0.0f;
    for (const Entry& entry : _entries)
        if (entry.Target == target && entry.Owner == owner) sum += entry.Amount;
    return sum;
}

void AutoCommitments::Expire(float now) {
    // The end is inclusive: an entry kept until 12.5 is gone at 12.5.
    std::erase_if(_entries, [now](const Entry& entry) { return entry.Until <= now; });
}

}  // namespace Gameplay::AI
