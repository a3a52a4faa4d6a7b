#pragma once
// Takes part in the level's after-frame pass of GameEntityManager.
namespace Gameplay::Level::GameEntity {

class ITickLate {
public:
    virtual ~ITickLate() = default;
    virtual void OnLateUpdate() = 0;
};

}  // namespace Gameplay::Level::GameEntity
