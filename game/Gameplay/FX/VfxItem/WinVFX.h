#pragma once
// The effect in front of the camera when the player wins; made per win, never pooled.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

class WinVFX final : public BaseVFXItem {
public:
    using BaseVFXItem::BaseVFXItem;
};

}  // namespace Gameplay::FX::VfxItem
