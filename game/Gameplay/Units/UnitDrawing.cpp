// The run's choice between drawn figures and the rules alone, kept in the World.
#include "Gameplay/Units/UnitDrawing.h"

#include "engine/core/World.h"

namespace Gameplay::Units {

namespace {
struct Required {
    bool Value = false;
};
}  // namespace

bool UnitDrawing::IsOn() {
    Engine::World& world = Engine::World::Current();
    return world.Renderer() != nullptr || world.Slots().Get<Required>().Value;
}

void UnitDrawing::Require() { Engine::World::Current().Slots().Get<Required>().Value = true; }

}  // namespace Gameplay::Units
