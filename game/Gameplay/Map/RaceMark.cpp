// Following the node's owner with the mark of its race.
#include "Gameplay/Map/RaceMark.h"

#include "Gameplay/Map/INode.h"

namespace Gameplay::Map {

void RaceMark::OnFrame() {
    const auto* node = GetComponent<INode>();
    if (node && node->MyOwner() != _shownFor) Show(node->MyOwner());
}

void RaceMark::Show(Core::RaceType owner) {
    _shownFor = owner;
    if (_dots) _dots->SetActive(owner == Core::RaceType::BLUE);
    if (_spikes) _spikes->SetActive(owner == Core::RaceType::RED);
}

}  // namespace Gameplay::Map
