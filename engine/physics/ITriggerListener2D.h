#pragma once
// Implemented by components that want to hear 2D trigger contacts: when a collider on their
// object starts to overlap another one, they get the other collider.
namespace Engine {

class BoxCollider2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
};

}  // namespace Engine
