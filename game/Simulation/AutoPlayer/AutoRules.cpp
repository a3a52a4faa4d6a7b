// Rules read from the configuration, and the send arithmetic that follows from them.
#include "Simulation/AutoPlayer/AutoRules.h"

#include <algorithm>
#include <cmath>

namespace Simulation {

AutoRules AutoRules::From(const Services::Data::GameSettings::GameProcessConfig& config) {
    const auto& map = config.MapSettings;
    const auto& move = map.TransferSettings.MoveSettings;
    AutoRules rules;
    rules.MovedShare = map.NodeSettings.NumberUnitsMovedMultiplier;
    rules.MinAmountInNode = map.TransferSettings.MinAmountInNode;
    rules.SpawnUnitDelay = map.NodeSettings.SpawnUnitDelay;
    rules.PushDelay = move.PushDelay;
    rules.JumpDuration = move.JumpDuration;
    // TravelSeconds divides by this, so a configured zero must not get through.
    rules.ColumAmount = std::max(1, move.ColumAmount);
    rules.DoubleClickDelay = config.PlayerSettings.DoubleClickDelay;
    return rules;
}

int AutoRules::SendAmount(int units) const {
    // With a share of 0.5, 5 units give 2.5 and send 2, while 7 give 3.5 and send 4.
    return static_cast<int>(std::nearbyint(MovedShare * static_cast<float>(units)));
}

// With the default rules, 7 units over 2 hops make (7 + 2) / 3 = 3 waves, which take 1.5 seconds
// to leave. The result is 1.5 + 1.5 - 0.5 + 1.0 = 3.5 seconds. Amounts and hop counts below one
// are treated as one.
float AutoRules::TravelSeconds(int amount, int hops) const {
    const int waves = (std::max(amount, 1) + ColumAmount - 1) / ColumAmount;
    const float wavesLeaving = static_cast<float>(waves) * PushDelay;
    return static_cast<float>(std::max(hops, 1) - 1) * wavesLeaving + wavesLeaving - PushDelay + JumpDuration;
}

} // namespace Simulation
