#pragma once
// Position, rotation and scale of a GameObject relative to its parent, with the world-space
// views the game asks for. Forward is +z, up is +y; the map lies in the x-z plane.
//
// Every change of the local pose (and of the parent, which GameObject notes) is counted, so a
// cache of something worked out from a chain of transforms, such as the rectangles touches are
// tested against, can tell that it still holds without working it out again.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <cstring>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const { return _parent; }

    const glm::vec3& LocalPosition() const { return _localPosition; }
    // Setting the value a transform already has, to the bit, is no change: caches of its chain
    // stay valid (the camera is set to the same pose every frame while it stands still). A zero
    // of the other sign is a change, as it may turn a later result's sign.
    void SetLocalPosition(const glm::vec3& p) {
        if (SameBits(p, _localPosition)) return;
        _localPosition = p;
        NotePoseChange();
    }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        if (SameBits(q, _localRotation)) return;
        _localRotation = q;
        NotePoseChange();
    }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        if (SameBits(s, _localScale)) return;
        _localScale = s;
        NotePoseChange();
    }

    // How many times the pose or the parent has changed; it only grows.
    uint32_t Changes() const { return _changes; }
    // For a change the transform cannot see: a new parent, a layout component added or removed.
    void NoteChange() { ++_changes; }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Turns so that Forward points at `target` (world space).
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

private:
    friend class GameObject;

    template <typename Value>
    static bool SameBits(const Value& a, const Value& b) {
        return std::memcmp(&a, &b, sizeof(Value)) == 0;
    }
    void NotePoseChange() {
        NoteChange();
        _identity = IsIdentity();
    }
    // No move, turn or scale relative to the parent.
    bool IsIdentity() const {
        return _localPosition == glm::vec3(0.0f) && _localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
               _localScale == glm::vec3(1.0f);
    }
    // The nearest ancestor that is not an identity link, or null.
    const Transform* PosedParent() const;

    GameObject& _owner;
    Transform* _parent = nullptr;  // the parent object's, kept by GameObject: walks up stay here
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    uint32_t _changes = 0;
    // IsIdentity() as of the last change of the pose: set far less often than ancestors are
    // walked past.
    bool _identity = true;
};

}  // namespace Engine
