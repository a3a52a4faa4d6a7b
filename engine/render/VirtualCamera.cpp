// Virtual cameras register with the World's camera system, which picks the live one.
#include "engine/render/VirtualCamera.h"

#include "engine/core/World.h"
#include "engine/render/CameraSystem.h"

namespace Engine {

void VirtualCamera::OnCreate() { World::Current().GetCameras().Register(*this); }

void VirtualCamera::OnEnable() { _activationOrder = World::Current().GetCameras().NextActivationOrder(); }

}  // namespace Engine
