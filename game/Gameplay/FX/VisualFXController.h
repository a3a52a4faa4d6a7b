#pragma once
// Plays the short effects that mark the moments of play: it listens for the node events on the
// bus, takes a ready effect of the matching kind from the effect factory, places it at the
// event's position and plays it. An upgrade effect plays in its race's effect colour from the race
// table (RED's from the RED effects, every other race's from the BLUE ones); a race without a row
// keeps the effect's own colour. Effects hand themselves back here when their life time is over;
// pooled ones go back to their pool, the win effect (never pooled) stays where it played.
#include "Core/VfxType.h"
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"
#include "Gameplay/Factories/VfxFactory.h"
#include "Services/Data/GameSettings/RaceTable.h"
#include "Services/Data/GameSettings/VFXSettings.h"
#include "Services/Events/GameEvents.h"
#include "Services/Pooling/IFactoryStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Gameplay::FX {

class VisualFXController final : public Services::Pooling::IFactoryStorage<VfxItem::BaseVFXItem> {
public:
    using VFXSettings = Services::Data::GameSettings::VFXSettings;

    static constexpr float VFX_CAMERA_OFFSET = 5.0f;      // in front of the win camera
    static constexpr float WORLD_FORWARD_OFFSET = 40.0f;  // further north, over the map

    // Subscribes to the four node events at once.
    VisualFXController(Engine::Transform& winCamera, Factories::VfxFactory& vfxFactory, VFXSettings vfxSettings,
                       Services::Data::GameSettings::RaceTable races);
    // Unsubscribes, so a controller dropped without Clear leaves no listener behind.
    ~VisualFXController() override;
    VisualFXController(const VisualFXController&) = delete;
    VisualFXController& operator=(const VisualFXController&) = delete;

    // Removes the four listeners; effects still playing finish and go back to their pools.
    void Clear();
    void PlayVfx(VfxItem::BaseVFXItem& vfx, const glm::vec3& position, const glm::quat& rotation);
    // A new copy of the win effect in front of the win camera, played once.
    void ShowWinVFX();
    void ReturnToStorage(VfxItem::BaseVFXItem& vfx) override;

private:
    void OnStartUpgradeHandler(const Services::Events::NodeUpgradeStartEvent& evt);
    void OnCompletedUpgradeHandler(const Services::Events::NodeUpgradeCompleteEvent& evt);
    void OnNodeAttackedHandler(const Services::Events::NodeAttackedEvent& evt);
    void OnSwordCollisionHandler(const Services::Events::SwordCollisionEvent& evt);
    // Plays a pooled effect with no rotation; a pool that can hand out nothing plays nothing.
    void PlayPooledVfx(Core::VfxType type, const glm::vec3& position);
    // A pooled upgrade effect of `type`, in the effect colour of `race`.
    void PlayUpgradeVfx(Core::VfxType type, Core::RaceType race, const glm::vec3& position);
    glm::vec3 WinVfxPosition() const;

    VFXSettings _settings;
    Services::Data::GameSettings::RaceTable _races;
    Engine::Ref<Engine::GameObject> _winCamera;  // the object whose transform the win effect faces
    Factories::VfxFactory& _factory;
};

}  // namespace Gameplay::FX
