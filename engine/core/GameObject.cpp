// The scene tree: ownership of children and components, activation and immediate destruction
// (which the World runs at the end of the frame for deferred Destroy calls).
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(World& world, std::string name, Scene* scene)
    : _world(&world), _transform(*this), _scene(scene) {
    SetName(std::move(name));
}

GameObject::~GameObject() {
    // Children and components go first, while this object is still whole for them.
    _children.clear();
    // Each component's destructor reaches the World through its object to be forgotten there, so
    // this must run before the object's own members go.
    _components.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Taken before the refresh, because PropagateActive runs hooks only where the old and new
    // states differ. Under an inactive parent only the own flag changes and no hook runs.
    bool wasActive = _activeInHierarchy;
    _activeSelf = active;
    RefreshActiveInHierarchy();
    PropagateActive(wasActive);
}

// The whole subtree is brought up to date before any hook runs, so a hook reads the new state
// wherever it looks, as it would if the state were worked out up the chain at every read.
void GameObject::RefreshActiveInHierarchy() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // Descendants derive their state from this one, so an unchanged value means the subtree below
    // is already right.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (auto& child : _children) child->RefreshActiveInHierarchy();
}

void GameObject::PropagateActive(bool wasActive) {
    bool isActive = _activeInHierarchy;
    if (isActive == wasActive) return;
    // By index: a hook may add components or children while this runs.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Routines end before OnDisable runs, and OnDisable cannot start new ones because the
        // object already reads as inactive.
        if (!isActive) component.StopAllRoutines();
        component.SyncEnabledState();
    }
    // A child whose own flag is off was inactive before and still is, so its whole subtree is
    // skipped. The others shared this object's old state, which is why wasActive passes down
    // unchanged.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf) _children[i]->PropagateActive(wasActive);
}

bool GameObject::IsSelfOrAncestorOf(const GameObject* other) const {
    // The search starts at `other` itself, so parenting an object to itself is refused too.
    for (const GameObject* o = other; o; o = o->_parent)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && IsSelfOrAncestorOf(parent)) {
        Debug::LogError("Cannot parent '{0}' under its own descendant '{1}'", Name(), parent->Name());
        return;
    }
    glm::vec3 position = _transform.Position();
    glm::quat rotation = _transform.Rotation();
    glm::vec3 scale = _transform.LossyScale();
    bool wasActive = _activeInHierarchy;

    // Until a new owner takes it below, this local pointer alone keeps the object alive.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    LinkParent(parent);
    _transform.NoteChange();
    if (parent) {
        MoveToScene(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->Adopt(std::move(self));
    }
    // Flags follow the new parent now, but the hooks wait until the transform is restored, so
    // OnEnable sees the final placement.
    RefreshActiveInHierarchy();

    if (keepWorld) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->_transform.LossyScale() : glm::vec3(1.0f);
        // Divided per axis: a world scale of 2 under a parent scaled 4 becomes a local scale of
        // 0.5.
        _transform.SetLocalScale(scale / parentScale);
    }
    PropagateActive(wasActive);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (!_parent) return _scene->Release(*this);
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
    // Ownership moves out before the erase; erasing a slot that still owned the object would
    // delete it in the middle of this call.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    LinkParent(nullptr);
    return self;
}

void GameObject::MoveToScene(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->MoveToScene(scene);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : _children)
        if (child->Name() == name) return child.get();
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Component& added = *component;
    added._gameObject = this;
    added.SetName(Name());
    _components.push_back(std::move(component));
    // The World knows the component before its first hook, and OnCreate precedes OnEnable. On an
    // inactive object OnEnable waits for activation. `added` stays valid if OnCreate attaches more
    // components, since the vector holds pointers.
    _world->NoteNewComponent(added, frameHooks);
    added.OnCreate();
    added.SyncEnabledState();
    return added;
}

void GameObject::RemoveComponent(Component& component) {
    std::erase_if(_components, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void GameObject::MarkSurvivesSceneLoad() {
    _survives = true;
    Scene& persistent = _world->Scenes().PersistentScene();
    // Only a root moves; a child keeps its place under its parent and just carries the flag.
    if (!_parent && _scene != &persistent) persistent.Adopt(_scene->Release(*this));
}

void GameObject::RunDestroyHooks() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component.IsAlive()) continue;
        // Set before the hooks, so once OnDisable has run, SyncEnabledState cannot enable the
        // component again.
        component._destroying = true;
        component.RunDestroyHooks();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

void GameObject::Retire() {
    _destroyPending = true;
    for (auto& component : _components) component->Retire();
    for (auto& child : _children) child->Retire();
    EndLifetime();
}

void GameObject::DestroyNow() {
    // Hooks finish across the whole subtree before any lifetime ends, so an OnDestroy can still
    // reach the other objects being destroyed with it.
    RunDestroyHooks();
    Retire();
    DetachFromOwner();  // the returned owner frees the subtree here
}

void Destroy(GameObject& object) { object.GetWorld().QueueDestroy(object); }

void Destroy(Component& component) { component.GetGameObject().GetWorld().QueueDestroy(component); }

}  // namespace Engine
