#pragma once
// A loaded scene: a name and the root objects it owns. Objects marked to survive scene loads are
// moved to the World's persistent scene when the active scene is replaced.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }

    // Takes ownership of a root object.
    GameObject& Adopt(std::unique_ptr<GameObject> root);
    // Gives up a root object (for re-parenting or moving to another scene).
    std::unique_ptr<GameObject> Release(GameObject& root);
    // Destroys every root (and so every object) now, with the disable and destroy hooks;
    // objects created by those hooks are freed without hooks.
    void DestroyAll();

private:
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
