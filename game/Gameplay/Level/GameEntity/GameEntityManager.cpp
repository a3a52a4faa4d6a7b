// The three tick passes and the registry upkeep of the level's tick dispatcher.
#include "Gameplay/Level/GameEntity/GameEntityManager.h"

namespace Gameplay::Level::GameEntity {

void GameEntityManager::RemoveEntity(int32_t id) {
    _tickEntity.Remove(id);
    _fixedTickEntity.Remove(id);
    _tickLateEntity.Remove(id);
}

void GameEntityManager::OnUpdate() {
    _tickEntity.ForEach([](ITick& entity) { entity.OnUpdate(); });
}

void GameEntityManager::OnFixedUpdate() {
    _fixedTickEntity.ForEach([](IFixedTick& entity) { entity.OnFixedUpdate(); });
}

void GameEntityManager::OnLateUpdate() {
    _tickLateEntity.ForEach([](ITickLate& entity) { entity.OnLateUpdate(); });
}

void GameEntityManager::Clear() {
    _tickEntity.Clear();
    _fixedTickEntity.Clear();
    _tickLateEntity.Clear();
}

} // namespace Gameplay::Level::GameEntity
