#pragma once
// An axis-aligned box on a user-interface object, for 2D trigger contacts. Its centre is the
// object's world x, y plus the offset; size and offset follow the object's scale. Rotation is
// ignored: user-interface items fly, they do not turn. Known to the World's physics only while
// active and enabled; leaving and coming back counts as a new contact.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

class PhysicsWorld;

class BoxCollider2D final : public Component {
public:
    const glm::vec2& Size() const { return _size; }
    void SetSize(const glm::vec2& size) { _size = size; }
    const glm::vec2& Offset() const { return _offset; }
    void SetOffset(const glm::vec2& offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    glm::vec2 WorldCenter() const;
    glm::vec2 WorldHalfExtents() const;
    bool Overlaps(const BoxCollider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _size{1.0f};
    glm::vec2 _offset{0.0f};
    bool _isTrigger = false;
    PhysicsWorld* _physics = nullptr;
};

}  // namespace Engine
