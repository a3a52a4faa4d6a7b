// The player's curve of a report.
#include "Core/LevelReport.h"

#include <cmath>

namespace Core {

std::vector<int> LevelReport::PlayerShares() const {
    std::vector<int> shares;
    shares.reserve(Samples.size());
    for (const Sample& sample : Samples) {
        const int total = sample.Player + sample.Neutral + sample.Opponent;
        // Each share is rounded by itself: 1 unit of 3 gives 33, 2 of 3 give 67. An empty map
        // skips the division by zero.
        shares.push_back(total > 0 ? static_cast<int>(std::lround(100.0 * sample.Player / total)) : 0);
    }
    return shares;
}

}  // namespace Core
