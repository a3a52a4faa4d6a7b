#pragma once
// Hands out ready copies of the pooled effects by kind and takes them back. Built once per level
// from the effect settings: a "[Factory - VFX]" root holds one container per kind ("[DEFENCE]"),
// each with its pool of inactive copies, all made up front.
#include "Core/VfxType.h"
#include "Gameplay/FX/VfxItem/GameWorldVFX.h"
#include "Services/Data/GameSettings/VFXSettings.h"
#include "Services/Pooling/Pool.h"
#include "engine/core/Transform.h"

#include <map>
#include <string>

namespace Gameplay::Factories {

class VfxFactory {
public:
    using VFXSettings = Services::Data::GameSettings::VFXSettings;
    using VfxPool = Services::Pooling::Pool<FX::VfxItem::GameWorldVFX>;

    static constexpr const char* VFX_NOT_FOUND = "A VFX with this type {0} is not found.";

    // Throws std::invalid_argument, before creating anything, when a kind is listed twice.
    explicit VfxFactory(const VFXSettings& settings);

    // An active copy from the pool of `vfxType`; null when that pool's template builds no
    // GameWorldVFX (the pool has said so in the log). Throws as GetPool does.
    FX::VfxItem::BaseVFXItem* GetVFX(Core::VfxType vfxType);
    // Throws std::invalid_argument "A VFX with this type {0} is not found." for a kind without
    // a pool.
    VfxPool& GetPool(Core::VfxType type);
    void ReturnToStorage(FX::VfxItem::GameWorldVFX& vfx);
    // Every pool, by kind.
    const std::map<Core::VfxType, VfxPool>& Pools() const { return _generalPoolCollection; }

private:
    static void CheckUniqueTypes(const VFXSettings& settings);
    static VfxPool CreatePool(const VFXSettings::Item& vfxItem, int poolSize, const std::string& containerName,
                              Engine::Transform& root);

    std::map<Core::VfxType, VfxPool> _generalPoolCollection;
};

}  // namespace Gameplay::Factories
