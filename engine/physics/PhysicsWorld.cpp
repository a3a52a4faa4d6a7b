#include "engine/physics/PhysicsWorld.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::StepTriggers() {}

} // namespace Engine
