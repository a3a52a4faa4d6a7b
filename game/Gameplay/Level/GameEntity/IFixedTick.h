#pragma once
// Takes part in the level's physics-step pass of GameEntityManager.
namespace Gameplay::Level::GameEntity {

class IFixedTick {
public:
    virtual ~IFixedTick() = default;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace Gameplay::Level::GameEntity
