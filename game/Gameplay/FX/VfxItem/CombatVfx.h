#pragma once
// Marks an effect template as a combat effect; it behaves as any effect.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class CombatVfx final : public BaseVFXItem {
public:
    using BaseVFXItem::BaseVFXItem;
};

}  // namespace Gameplay::FX::VfxItem
