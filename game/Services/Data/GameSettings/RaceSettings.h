#pragma once
// The colours of one race: its units and its hexes.
#include "Core/RaceType.h"
#include "engine/core/Color.h"

namespace Services::Data::GameSettings {

struct RaceSettings {
    Core::RaceType Race = Core::RaceType::NONE;
    Engine::Color UnitAlbedoColor{1.0f};
    Engine::Color UnitEmissionColor{1.0f};
    Engine::Color HexAlbedoColor{1.0f};
    Engine::Color HexEmissionColor{1.0f};
};

}  // namespace Services::Data::GameSettings
