#include "engine/render/CameraSystem.h"

namespace Engine {

CameraSystem::CameraSystem() = default;
CameraSystem::~CameraSystem() = default;
void CameraSystem::UpdateMainCamera() {}

} // namespace Engine
