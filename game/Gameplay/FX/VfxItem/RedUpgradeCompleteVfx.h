#pragma once
// Marks an effect template as a completed red upgrade; it behaves as any effect.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class RedUpgradeCompleteVfx final : public BaseVFXItem {
public:
    using BaseVFXItem::BaseVFXItem;
};

}  // namespace Gameplay::FX::VfxItem
