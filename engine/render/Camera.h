#pragma once
// A camera: looks along its transform's forward (+z), screen right is its +x and screen up its +y.
// It maps between world space and the logical screen (1080 x 1920, origin top left, y down) in
// both directions, for touches (ScreenPointToRay) and for overlays placed over world points
// (WorldToScreenPoint). The World's main camera is Camera::Main(); it follows the live virtual
// camera of highest priority.
#include "engine/core/Component.h"
#include "engine/render/LogicalScreen.h"
#include "engine/render/Ray.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

enum class Projection { Perspective, Orthographic };

// A camera's mapping from its own frame to the logical screen, worked out once for the many points
// of a frame.
struct ScreenProjection {
    glm::vec2 halfExtent;  // of the view at depth 1 (perspective) or of the view box (orthographic)
    bool orthographic = false;

    // Screen position of a point in the camera's frame (its depth must be positive in perspective).
    glm::vec2 ToScreen(const glm::vec3& view) const {
        glm::vec2 ndc = glm::vec2(view) / halfExtent;
        if (!orthographic) ndc /= view.z;
        return {(ndc.x + 1.0f) * 0.5f * LogicalScreen::Width, (1.0f - ndc.y) * 0.5f * LogicalScreen::Height};
    }
};

class Camera : public Component {
public:
    // The first live, active camera of the World, or nullptr when there is none.
    static Camera* Main();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units (orthographic).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width / height of the view; the logical screen's by default.
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);

    // The ray from the near plane through a logical screen point.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x, y: logical screen position; z: depth along the camera's forward in world units
    // (negative behind the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The camera's own frame: x right, y up, z forward (depth).
    glm::vec3 WorldToViewPoint(const glm::vec3& world) const;
    // The same as a matrix, for transforming many points.
    glm::mat4 WorldToViewMatrix() const;
    // Screen position of a point in the camera's frame (its depth must be positive in perspective).
    glm::vec2 ViewToScreenPoint(const glm::vec3& view) const { return GetScreenProjection().ToScreen(view); }
    ScreenProjection GetScreenProjection() const { return {HalfExtent(), IsOrthographic()}; }

    void OnCreate() override;

private:
    // Half extents of the view at depth 1 (perspective) or of the view box (orthographic).
    glm::vec2 HalfExtent() const;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _aspect = LogicalScreen::Aspect;
    float _near = 0.3f;
    float _far = 1000.0f;
};

}  // namespace Engine
