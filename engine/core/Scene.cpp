// Ownership of a scene's root objects.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

Scene::~Scene() = default;

GameObject& Scene::Adopt(std::unique_ptr<GameObject> root) {
    GameObject& adopted = *root;
    adopted.MoveToScene(this);
    _roots.push_back(std::move(root));
    return adopted;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [&](const std::unique_ptr<GameObject>& r) { return r.get() == &root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    _roots.erase(it);
    return released;
}

void Scene::DestroyAll() {
    // A destroy hook may create objects in this scene; they are destroyed in turn.
    while (!_roots.empty()) _roots.front()->DestroyNow();
}

} // namespace Engine
