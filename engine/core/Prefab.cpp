// Instantiate: builds a prefab's object tree on a fresh root.
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Engine {

GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) throw std::invalid_argument("Prefab '" + prefab.name + "' has no recipe");
    GameObject& root = World::Current().CreateObject(prefab.name, parent);
    prefab.build(root);
    return root;
}

}  // namespace Engine
