// The three tick passes and the registry upkeep of the level's tick dispatcher.
#include "Gameplay/Level/GameEntity/GameEntityManager.h"

namespace Gameplay::Level::GameEntity {

// Runs the tick passes over registries that belong to the current World, so all instances share
// the same entries. Removal tries all three registries, since one object may be registered in
// several under a single id.
void GameEntityManager::RemoveEntity(int32_t id) {
    Registries& registries = Current();
    registries.tick.Remove(id);
    registries.fixedTick.Remove(id);
    registries.tickLate.Remove(id);
}

void GameEntityManager::OnUpdate() {
    Current().tick.ForEach([](ITick& entity) { entity.OnUpdate(); });
}

void GameEntityManager::OnFixedUpdate() {
    Current().fixedTick.ForEach([](IFixedTick& entity) { entity.OnFixedUpdate(); });
}

void GameEntityManager::OnLateUpdate() {
    Current().tickLate.ForEach([](ITickLate& entity) { entity.OnLateUpdate(); });
}

// Empties the shared registries, including entries that other objects added through the static
// AddEntity.
void GameEntityManager::Clear() {
    Registries& registries = Current();
    registries.tick.Clear();
    registries.fixedTick.Clear();
    registries.tickLate.Clear();
}

}  // namespace Gameplay::Level::GameEntity
