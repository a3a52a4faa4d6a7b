#pragma once
// What the unit factory is built from: the unit templates and the unit looks.
#include "Services/Data/Characters/CharacterStuff.h"
#include "Services/Data/GameSettings/UnitViewSettings.h"

namespace Services::Data::GameSettings {

struct FactorySettings {
    Characters::CharacterStuff CharacterStuff;
    UnitViewSettings UnitViewConfig;
};

}  // namespace Services::Data::GameSettings
