// Ownership of a scene's root objects.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
    // The roots present when the unload begins get their destroy hooks. Objects that those hooks
    // create are freed quietly afterwards, so an unload always ends.
    std::vector<Ref<GameObject>> unloading;
    for (const auto& root : _roots) unloading.emplace_back(*root);
    for (const Ref<GameObject>& root : unloading)
        if (root) root->DestroyNow();
    while (!_roots.empty()) {
        std::unique_ptr<GameObject> late = std::move(_roots.back());
        _roots.pop_back();
        late->Retire();
    }
}

}  // namespace Engine
