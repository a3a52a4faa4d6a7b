#pragma once
// A pooled effect played in the map: it knows the kind of effect it is, so that it goes back to
// the pool of that kind.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"
#include "Gameplay/FX/VfxType.h"

namespace Gameplay::FX::VfxItem {

class GameWorldVFX final : public BaseVFXItem {
public:
    GameWorldVFX(VfxType type, float lifeTime, Engine::ParticleSystem& vfx) : BaseVFXItem(lifeTime, vfx), _type(type) {}

    VfxType Type() const { return _type; }

private:
    VfxType _type;
};

}  // namespace Gameplay::FX::VfxItem
