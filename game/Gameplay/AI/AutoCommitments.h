#pragma once
// What the autoplayer has sent and not yet seen land: per target, the defender units its sends
// should take off (or, for an own node, the units they bring) until their expected arrival has
// passed. It keeps the player from sending again and again at a node its units are already on
// the way to, as a person remembers what they just did.
#include "Core/RaceType.h"

#include <vector>

namespace Gameplay::AI {

class AutoCommitments {
public:
    AutoCommitments() { _entries.reserve(32); }

    // `owner` is the target's owner when sent to: a send counts only while the target keeps it.
    void Add(int target, Core::RaceType owner, float amount, float until);
    // The amount on its way to `target` while it is still owned by `owner`.
    float OnTheWay(int target, Core::RaceType owner) const;
    // Forgets the sends whose arrival has passed.
    void Expire(float now);

private:
    struct Entry {
        int Target;
        Core::RaceType Owner;
        float Amount;
        float Until;
    };
    std::vector<Entry> _entries;
};

}  // namespace Gameplay::AI
