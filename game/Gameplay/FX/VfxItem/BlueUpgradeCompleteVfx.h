#pragma once
// Marks an effect template as a completed blue upgrade; it behaves as any effect.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class BlueUpgradeCompleteVfx final : public BaseVFXItem {
public:
    using BaseVFXItem::BaseVFXItem;
};

}  // namespace Gameplay::FX::VfxItem
