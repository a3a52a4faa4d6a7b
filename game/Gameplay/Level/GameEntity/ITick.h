#pragma once
// Takes part in the level's every-frame pass of GameEntityManager.
namespace Gameplay::Level::GameEntity {

class ITick {
public:
    virtual ~ITick() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace Gameplay::Level::GameEntity
