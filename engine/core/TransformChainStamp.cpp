// Recording and checking a transform's chain of change counts.
#include "engine/core/TransformChainStamp.h"

#include "engine/core/Transform.h"

namespace Engine {

// Take stores each link with its count, and Holds walks the live chain beside that record.
void TransformChainStamp::Take(const Transform& transform) {
    _chain.clear();
    for (const Transform* link = &transform; link; link = link->Parent()) _chain.emplace_back(link, link->Changes());
}

bool TransformChainStamp::Holds(const Transform& transform) const {
    if (_chain.empty()) return false;
    const Transform* link = &transform;
    for (const auto& [kept, changes] : _chain) {
        // The pointers are compared first: if the live chain is shorter, link is null here and
        // must not be read.
        if (link != kept || link->Changes() != changes) return false;
        link = link->Parent();
    }
    return link == nullptr;
}

}  // namespace Engine
