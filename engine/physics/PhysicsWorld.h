#pragma once
// The World's colliders: sphere colliders for ray casts, 2D boxes for trigger contacts.
namespace Engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // End of each fixed step: reports new 2D overlaps as trigger contacts to both sides.
    void StepTriggers();
};

} // namespace Engine
