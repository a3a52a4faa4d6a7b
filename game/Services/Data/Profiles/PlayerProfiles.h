#pragma once
// The four kinds of player the levels are graded against, from the quickest to the slowest:
// strong (the autoplayer as it always played), steady (as sure, slower), casual (slower still,
// hesitating, now and then attacking at random or overlooking a threat) and novice (slowest,
// slipping half the time, one node per drag and no moving of inner units to the front). Each
// plays with the same seed the same gestures; their names are the ones the command line takes.
#include "Services/Data/Profiles/PlayerProfile.h"

#include <array>
#include <string>
#include <string_view>

namespace Services::Data::Profiles {

struct PlayerProfiles {
    PlayerProfile Strong;
    PlayerProfile Steady{.GestureInterval = 1.5f};
    PlayerProfile Casual{
        .GestureInterval = 2.5f, .HesitationMax = 1.0f, .RandomTargetShare = 0.25f, .IgnoredThreatShare = 0.25f};
    PlayerProfile Novice{.GestureInterval = 3.0f,
                         .HesitationMax = 2.0f,
                         .RandomTargetShare = 0.5f,
                         .IgnoredThreatShare = 0.5f,
                         .MaxSourcesPerDrag = 1,
                         .MovesInnerUnits = false};

    static constexpr std::array<std::string_view, 4> NAMES{"strong", "steady", "casual", "novice"};

    // The profile called `name` (one of NAMES), or null.
    const PlayerProfile* Named(std::string_view name) const {
        if (name == NAMES[0]) return &Strong;
        if (name == NAMES[1]) return &Steady;
        if (name == NAMES[2]) return &Casual;
        if (name == NAMES[3]) return &Novice;
        return nullptr;
    }
};

}  // namespace Services::Data::Profiles
