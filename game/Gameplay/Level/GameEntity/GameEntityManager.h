#pragma once
// The level's tick dispatcher: objects that want a per-frame call from the level instead of one of
// their own register here under an id, once per tick interface they implement. The registries
// belong to the World (objects register without knowing the driver); an instance is only the
// handle through which the level driver runs the three passes and clears the registries when its
// level ends.
#include "Gameplay/Level/GameEntity/IFixedTick.h"
#include "Gameplay/Level/GameEntity/ITick.h"
#include "Gameplay/Level/GameEntity/ITickLate.h"
#include "Gameplay/Level/GameEntity/TickRegistry.h"
#include "engine/core/World.h"

#include <cstdint>
#include <type_traits>

namespace Gameplay::Level::GameEntity {

class GameEntityManager {
public:
    // For each of ITick, IFixedTick and ITickLate that `entity` implements: adds it under `id`
    // unless that registry already holds the id. An object implementing none changes nothing.
    template <typename Entity>
    static void AddEntity(Entity& entity, int32_t id) {
        static_assert(std::is_polymorphic_v<Entity>, "a tick entity implements a tick interface");
        Registries& registries = Current();
        TryAdd(registries.tick, dynamic_cast<ITick*>(&entity), id);
        TryAdd(registries.fixedTick, dynamic_cast<IFixedTick*>(&entity), id);
        TryAdd(registries.tickLate, dynamic_cast<ITickLate*>(&entity), id);
    }

    static void RemoveEntity(int32_t id);

    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();
    void Clear();

private:
    struct Registries {
        TickRegistry<ITick> tick;
        TickRegistry<IFixedTick> fixedTick;
        TickRegistry<ITickLate> tickLate;
    };
    // The current World's registries.
    static Registries& Current() { return Engine::World::Current().Slots().Get<Registries>(); }

    template <typename Interface>
    static void TryAdd(TickRegistry<Interface>& registry, Interface* entity, int32_t id) {
        if (entity) registry.TryAdd(id, *entity);
    }
};

}  // namespace Gameplay::Level::GameEntity
