#pragma once
// A node of the scene tree: a name, an active flag, a Transform, ordered components and owned
// children. Objects are created through the World (or Instantiate) and destroyed with Destroy,
// which takes effect at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;
class World;

class GameObject final : public Object {
public:
    // Use World::CreateObject / GameObject::Create; public only for make_unique.
    GameObject(World& world, std::string name, Scene* scene);
    ~GameObject() override;

    // A new object in the active scene, under `parent` when given.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    // Own flag and every ancestor's; kept up to date as flags and parents change, as it is read
    // for every component an activation reaches and every hit test.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: a root of its scene), keeping its world pose
    // when `keepWorld`.
    void SetParent(GameObject* parent, bool keepWorld = false);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* FindChild(const std::string& name) const;
    Scene* GetScene() const { return _scene; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren() const;
    // Appends them to `found`: a caller on the frame's path keeps one list and allocates nothing.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& found) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Kept when a scene is replaced (roots only; a child survives with its root).
    void MarkSurvivesSceneLoad();
    bool SurvivesSceneLoad() const { return _survives; }

    bool IsDestroyPending() const { return _destroyPending; }

    World& GetWorld() const { return *_world; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    Component& Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
    // Runs enable/disable hooks (and stops routines) in the subtree after the hierarchy state
    // may have changed from `wasActive`.
    void PropagateActive(bool wasActive);
    // Works out the hierarchy state again here and, where it changed, below.
    void RefreshActiveInHierarchy();
    // Destroys this object and its subtree now: disable and destroy hooks first, while every
    // object is still whole, then lifetimes end, then memory is freed.
    void DestroyNow();
    void RunDestroyHooks();
    void Retire();
    void RemoveComponent(Component& component);
    std::unique_ptr<GameObject> DetachFromOwner();
    void MoveToScene(Scene* scene);
    bool IsSelfOrAncestorOf(const GameObject* other) const;
    // Sets the parent of the object and of its transform.
    void LinkParent(GameObject* parent) {
        _parent = parent;
        _transform._parent = parent ? &parent->_transform : nullptr;
    }

    World* _world;
    Transform _transform;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // _activeSelf and the parent's _activeInHierarchy
    bool _survives = false;
    bool _destroyPending = false;
};

// Deferred destroy of an object (with its children) or of one component.
void Destroy(GameObject& object);
void Destroy(Component& component);

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), FrameHooksOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren() const {
    std::vector<T*> found;
    GetComponentsInChildren(found);
    return found;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found) const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const auto& child : _children) child->GetComponentsInChildren(found);
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
template <typename T>
T* Component::GetComponentInChildren() const {
    return _gameObject->GetComponentInChildren<T>();
}

}  // namespace Engine
