#pragma once
// A template: a named recipe that builds an object tree on a fresh root. Instantiate makes a
// copy under a parent. Game templates (unit, effect, node overlay) are prefabs made from
// configuration, so they are plain functions rather than files.
#include <functional>
#include <string>

namespace Engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace Engine
