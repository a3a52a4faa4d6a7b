// Event subscriptions, effect placement and the win effect.
#include "Gameplay/FX/VisualFXController.h"

#include "Gameplay/FX/VfxItem/GameWorldVFX.h"
#include "Services/Events/EventBus.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"

namespace Gameplay::FX {

using namespace Services::Events;
using Core::RaceType;
using VfxItem::BaseVFXItem;

namespace {
// Connects node events to particle effects. A handler picks the effect type, the factory supplies
// a copy, and PlayVfx places it and starts it with this controller as its storage. When the life
// time is over the effect calls ReturnToStorage here, which passes pooled ones on to the factory.
// The win effect takes a separate path, called directly and built from its own template. Effects
// keep a plain pointer to the controller, so it must outlive those still playing, even after
// Clear.
constexpr glm::vec3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
const glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

VisualFXController::VisualFXController(Engine::Transform& winCamera, Factories::VfxFactory& vfxFactory,
                                       VFXSettings vfxSettings, Services::Data::GameSettings::RaceTable races)
    : _settings(std::move(vfxSettings)),
      _races(std::move(races)),
      _winCamera(winCamera.GetGameObject()),
      _factory(vfxFactory) {
    EventBus<NodeUpgradeStartEvent>::AddListener(this, &VisualFXController::OnStartUpgradeHandler);
    EventBus<NodeUpgradeCompleteEvent>::AddListener(this, &VisualFXController::OnCompletedUpgradeHandler);
    EventBus<NodeAttackedEvent>::AddListener(this, &VisualFXController::OnNodeAttackedHandler);
    EventBus<SwordCollisionEvent>::AddListener(this, &VisualFXController::OnSwordCollisionHandler);
}

VisualFXController::~VisualFXController() { Clear(); }

// The destructor calls this again after an explicit Clear, so removing a listener that is no
// longer there has to be harmless. The factory reference stays usable for effects that return
// later.
void VisualFXController::Clear() {
    EventBus<NodeUpgradeStartEvent>::RemoveListener(this, &VisualFXController::OnStartUpgradeHandler);
    EventBus<NodeUpgradeCompleteEvent>::RemoveListener(this, &VisualFXController::OnCompletedUpgradeHandler);
    EventBus<NodeAttackedEvent>::RemoveListener(this, &VisualFXController::OnNodeAttackedHandler);
    EventBus<SwordCollisionEvent>::RemoveListener(this, &VisualFXController::OnSwordCollisionHandler);
}

void VisualFXController::PlayVfx(BaseVFXItem& vfx, const glm::vec3& position, const glm::quat& rotation) {
    // Set before Play, because the timed return started there hands the effect back only if it has
    // a storage. The place is also set first, so that a reused copy does not start where it last
    // played.
    vfx.Init(*this);
    vfx.GetTransform().SetPosition(position);
    vfx.GetTransform().SetRotation(rotation);
    vfx.Play();
}

void VisualFXController::ShowWinVFX() {
    // WinVfxPosition dereferences the camera without a test of its own, so this check has to come
    // before it.
    if (!_winCamera) {
        Engine::Debug::LogError("The win camera is gone: no win vfx.");
        return;
    }
    if (!_settings.WinVfxPrefab) {
        Engine::Debug::LogError("The VFX settings hold no win vfx template.");
        return;
    }
    Engine::GameObject& copy = Engine::Instantiate(_settings.WinVfxPrefab);
    auto* vfx = copy.GetComponent<BaseVFXItem>();
    if (!vfx) {
        Engine::Debug::LogError("The win vfx template '{0}' has no BaseVFXItem.", _settings.WinVfxPrefab.name);
        return;
    }
    PlayVfx(*vfx, WinVfxPosition(), NO_ROTATION);
    Engine::Debug::Log("Play Win vfx");
}

glm::vec3 VisualFXController::WinVfxPosition() const {
    const Engine::Transform& camera = _winCamera->GetTransform();
    // The first offset follows the camera's view and the second the world's z axis, whatever way
    // the camera is turned. A camera at (0, 10, -8) looking straight down gives (0, 10 - 5, -8 +
    // 40) = (0, 5, 32).
    return camera.Position() + camera.Forward() * VFX_CAMERA_OFFSET + WORLD_FORWARD * WORLD_FORWARD_OFFSET;
}

void VisualFXController::ReturnToStorage(BaseVFXItem& vfx) {
    if (auto* pooled = dynamic_cast<VfxItem::GameWorldVFX*>(&vfx)) _factory.ReturnToStorage(*pooled);
}

void VisualFXController::PlayPooledVfx(Core::VfxType type, const glm::vec3& position) {
    if (BaseVFXItem* vfx = _factory.GetVFX(type)) PlayVfx(*vfx, position, NO_ROTATION);
}

void VisualFXController::PlayUpgradeVfx(Core::VfxType type, Core::RaceType race, const glm::vec3& position) {
    BaseVFXItem* vfx = _factory.GetVFX(type);
    if (!vfx) return;
    // Tinted before playing, because the colours apply only to particles still to come.
    if (const auto* row = _races.Find(race)) vfx->Tint(row->EffectColor);
    PlayVfx(*vfx, position, NO_ROTATION);
}

void VisualFXController::OnStartUpgradeHandler(const NodeUpgradeStartEvent& evt) {
    PlayUpgradeVfx(evt.RaceType == Core::RaceType::RED ? Core::VfxType::START_UPGRADE_RED
                                                       : Core::VfxType::START_UPGRADE_BLUE,
                   evt.RaceType, evt.Position);
}

void VisualFXController::OnCompletedUpgradeHandler(const NodeUpgradeCompleteEvent& evt) {
    PlayUpgradeVfx(evt.RaceType == Core::RaceType::RED ? Core::VfxType::COMPLETED_UPGRADE_RED
                                                       : Core::VfxType::COMPLETED_UPGRADE_BLUE,
                   evt.RaceType, evt.Position);
}

void VisualFXController::OnNodeAttackedHandler(const NodeAttackedEvent& evt) {
    PlayPooledVfx(Core::VfxType::DEFENCE, evt.Position);
}

void VisualFXController::OnSwordCollisionHandler(const SwordCollisionEvent& evt) {
    PlayPooledVfx(Core::VfxType::SWORD_STRIKE, evt.Position);
}

}  // namespace Gameplay::FX
