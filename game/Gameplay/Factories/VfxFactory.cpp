// Building the effect pools per kind and routing effects in and out of them.
#include "Gameplay/Factories/VfxFactory.h"

#include "Services/Data/ConfigEnumNames.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace Gameplay::Factories {

using Core::VfxType;

// A duplicate must be caught before this loop: emplace on a std::map keeps the entry it already
// has, so a second pool of the same kind would be dropped while its container stayed in the scene.
VfxFactory::VfxFactory(const VFXSettings& settings) {
    CheckUniqueTypes(settings);
    Engine::Transform& root = Engine::GameObject::Create("[Factory - VFX]").GetTransform();
    for (const auto& entry : settings.VfxCollection) {
        const std::string containerName = fmt::format("[{0}]", Core::NameOf(entry.Type));
        _generalPoolCollection.emplace(entry.Type, CreatePool(entry, entry.PoolSize, containerName, root));
    }
}

void VfxFactory::CheckUniqueTypes(const VFXSettings& settings) {
    std::set<Core::VfxType> types;
    // The second member of insert's result is false when the kind is already in the set, so with
    // DEFENCE listed twice the first entry passes and the second one throws.
    for (const auto& entry : settings.VfxCollection)
        if (!types.insert(entry.Type).second)
            throw std::invalid_argument(
                fmt::format("The VFX collection lists the type {0} twice.", Core::NameOf(entry.Type)));
}

VfxFactory::VfxPool VfxFactory::CreatePool(const VFXSettings::Item& vfxItem, int poolSize,
                                           const std::string& containerName, Engine::Transform& root) {
    Engine::GameObject& container = Engine::GameObject::Create(containerName, &root.GetGameObject());
    return VfxPool(vfxItem.Prefab, container.GetTransform(), poolSize);
}

FX::VfxItem::BaseVFXItem* VfxFactory::GetVFX(Core::VfxType vfxType) { return GetPool(vfxType).GetElement(); }

VfxFactory::VfxPool& VfxFactory::GetPool(Core::VfxType type) {
    // A lookup by find leaves the map as it was on a miss, so asking for an unknown kind never
    // adds a pool.
    const auto pool = _generalPoolCollection.find(type);
    if (pool == _generalPoolCollection.end())
        throw std::invalid_argument(fmt::format(fmt::runtime(VFX_NOT_FOUND), Core::NameOf(type)));
    // The reference stays good for the factory's lifetime, because pools are added in the
    // constructor alone and none is removed.
    return pool->second;
}

// The effect's own Type() picks the pool, so it must still be the kind it was handed out as; a
// kind without a pool throws here too.
void VfxFactory::ReturnToStorage(FX::VfxItem::GameWorldVFX& vfx) { GetPool(vfx.Type()).ReturnToPool(vfx); }

}  // namespace Gameplay::Factories
