#pragma once
// The unit template: a warrior figure built in code, with Unit and UnitView on its root, the
// animator carrying the warrior's clips and an outline for the highlight. The figure materials are
// recoloured to the race at every Init, so one recipe serves every race and level; the template's
// name tells the race, and the factory adds the level to the name of each pool's container. All
// templates share one set of warrior meshes.
#include "Core/RaceType.h"
#include "Models/WarriorModel.h"
#include "Services/Data/Characters/CharacterStuff.h"
#include "engine/core/Prefab.h"

#include <memory>

namespace Scenes::Prefabs {

class UnitPrefab {
public:
    static Engine::Prefab Create(Core::RaceType race, std::shared_ptr<const Models::WarriorModel::Meshes> meshes);
    // Gives every archetype that has no template yet the template of its race.
    static void AssignTemplates(Services::Data::Characters::CharacterStuff& characterStuff);
};

}  // namespace Scenes::Prefabs
