#pragma once
// How much of a node's units a send takes: a quarter, half or all of them. A race that never chose
// sends the map's own share (NumberUnitsMovedMultiplier, half in the shipped configuration); the
// player chooses with the control by the counters, a scenario or a program on the protocol sets it
// for a race, and the harder bots and the autoplayer may choose one per move.
#include <cstdint>
#include <optional>

namespace Gameplay::Map {

enum class SendShare : int32_t { QUARTER = 25, HALF = 50, ALL = 100 };

constexpr int SharePercent(SendShare share) { return static_cast<int>(share); }
constexpr float ShareFraction(SendShare share) { return static_cast<float>(SharePercent(share)) / 100.0f; }

// 25, 50 or 100; nothing for any other number.
constexpr std::optional<SendShare> ShareOfPercent(long long percent) {
    for (const SendShare share : {SendShare::QUARTER, SendShare::HALF, SendShare::ALL})
        if (SharePercent(share) == percent) return share;
    return std::nullopt;
}

// What one tap on the control turns it to: 25 -> 50 -> 100 -> 25.
constexpr SendShare NextShare(SendShare share) {
    switch (share) {
    case SendShare::QUARTER: return SendShare::HALF;
    case SendShare::HALF: return SendShare::ALL;
    case SendShare::ALL: return SendShare::QUARTER;
    }
    return SendShare::HALF;
}

// The share the control shows for a map fraction no one has changed: the nearest of the three.
constexpr SendShare NearestShare(float fraction) {
    if (fraction < 0.375f) return SendShare::QUARTER;
    return fraction < 0.75f ? SendShare::HALF : SendShare::ALL;
}

}  // namespace Gameplay::Map
