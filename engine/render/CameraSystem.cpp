// Main camera lookup and the per-frame hand-over from the live virtual camera.
#include "engine/render/CameraSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <algorithm>

namespace Engine {

namespace {

// Keeps cameras in the order they registered and copies the chosen virtual camera's state onto the
// main one. Each Register overload purges dead refs before appending, so the lists don't fill up
// with them. Lookups still test every ref they reach, since a camera can be destroyed after the
// last registration.
template <typename T>
void DropDestroyed(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

CameraSystem::CameraSystem() = default;
CameraSystem::~CameraSystem() = default;

void CameraSystem::Register(Camera& camera) {
    DropDestroyed(_cameras);
    _cameras.emplace_back(camera);
}

void CameraSystem::Register(VirtualCamera& camera) {
    DropDestroyed(_virtualCameras);
    _virtualCameras.emplace_back(camera);
}

Camera* CameraSystem::Main() const {
    for (const auto& camera : _cameras)
        if (camera && camera->IsActiveAndEnabled()) return camera.Get();
    return nullptr;
}

VirtualCamera* CameraSystem::LiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (const auto& ref : _virtualCameras) {
        VirtualCamera* candidate = ref.Get();
        if (!candidate || !candidate->IsActiveAndEnabled()) continue;
        // Priority decides first and activation order only breaks ties: of priorities 5, 10 and
        // 10, the later activated 10 wins, wherever it stands in the list.
        if (!best || candidate->Priority() > best->Priority() ||
            (candidate->Priority() == best->Priority() && candidate->ActivationOrder() > best->ActivationOrder()))
            best = candidate;
    }
    return best;
}

void CameraSystem::UpdateMainCamera() {
    Camera* main = Main();
    VirtualCamera* live = LiveVirtualCamera();
    // Without a live virtual camera the main camera keeps its last pose and lens.
    if (!main || !live) return;
    Transform& mainTransform = main->GetTransform();
    const Transform& liveTransform = live->GetTransform();
    mainTransform.SetPosition(liveTransform.Position());
    mainTransform.SetRotation(liveTransform.Rotation());
    // Projection mode, aspect and clip planes are not copied; they stay the main camera's own.
    main->SetFieldOfView(live->FieldOfView());
    main->SetOrthographicSize(live->OrthographicSize());
}

}  // namespace Engine
