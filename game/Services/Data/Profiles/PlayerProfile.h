#pragma once
// How one kind of player plays, for the autoplayer: how long it waits between two gestures, how
// much it hesitates on top, how often it picks a target at random among those it could take or
// overlooks a threat to one of its nodes, how many nodes one drag gathers and whether it moves
// the units of full nodes deep inside its land to the front. The defaults are the autoplayer at
// its best: a quick player that never slips.
#include <cstdint>

namespace Services::Data::Profiles {

struct PlayerProfile {
    float GestureInterval = 0.5f;     // seconds from the end of one gesture to the next decision
    float HesitationMax = 0.0f;       // seconds: each wait is longer by a uniform draw up to this
    float RandomTargetShare = 0.0f;   // fraction of attacks aimed at a target drawn at random
    float IgnoredThreatShare = 0.0f;  // fraction of needed defences left undone
    int32_t MaxSourcesPerDrag = 6;    // own nodes one drag gathers at most
    bool MovesInnerUnits = true;      // full nodes inside own land send their units to the front
};

}  // namespace Services::Data::Profiles
