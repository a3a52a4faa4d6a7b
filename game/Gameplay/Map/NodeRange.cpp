// The owner filter of NodeRange, kept out of the header because it needs the whole INode.
#include "Gameplay/Map/NodeRange.h"

#include "Gameplay/Map/INode.h"

namespace Gameplay::Map {

std::size_t NodeRange::NextMatch(std::size_t position) const {
    if (!_owner) return position;
    while (position < _size && At(position).MyOwner() != *_owner) ++position;
    return position;
}

}  // namespace Gameplay::Map
