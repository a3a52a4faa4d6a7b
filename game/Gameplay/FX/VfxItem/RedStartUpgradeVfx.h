#pragma once
// Marks an effect template as the start of a red upgrade; it behaves as any effect.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class RedStartUpgradeVfx final : public BaseVFXItem {
public:
    using BaseVFXItem::BaseVFXItem;
};

}  // namespace Gameplay::FX::VfxItem
