#pragma once
// What a value worked out from a transform and its ancestors was worked out from: every transform
// of the chain up to the root, with its change count at the time. While the live chain still
// matches, the value holds, so a cache of something in world or screen space (a collider's
// centre, the rectangle a touch is tested against) is checked with a few comparisons instead of
// being worked out again through the chain's matrices.
//
// The kept transforms are only compared with the live chain, never read through: one that went
// away took the object along or was reparented first, which counts as a change of the chain.
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Transform;

class TransformChainStamp {
public:
    // Records the chain from `transform` up to the root as it is now.
    void Take(const Transform& transform);
    // Whether `transform`'s chain is the recorded one and none of it changed since.
    bool Holds(const Transform& transform) const;
    // Makes the stamp hold no more, for a change outside the chain (the cached value's own inputs).
    void Forget() { _chain.clear(); }

private:
    std::vector<std::pair<const Transform*, uint32_t>> _chain;  // from the transform up
};

}  // namespace Engine
