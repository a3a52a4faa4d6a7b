#pragma once
// A pooled effect played in the map: it knows the kind of effect it is, so that it goes back to
// the pool of that kind.
#include "Core/VfxType.h"
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class GameWorldVFX final : public BaseVFXItem {
public:
    GameWorldVFX(Core::VfxType type, float lifeTime, Engine::ParticleSystem& vfx)
        : BaseVFXItem(lifeTime, vfx), _type(type) {}

    Core::VfxType Type() const { return _type; }

private:
    Core::VfxType _type;
};

}  // namespace Gameplay::FX::VfxItem
