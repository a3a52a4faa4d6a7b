#pragma once
// The SDL-free half of drawing: walks the World's active scenes, projects every visible mesh with
// a camera, drops back faces and triangles crossing the near plane, shades each face, adds outline
// silhouettes and particle quads, and sorts the lot far to near into a DrawList.
//
// Animated models are posed (Animator::SamplePose) as they are reached, so only what is drawn
// spends time on poses.
//
// Painter's order is by renderer first (the depth of its bounds centre), then by triangle within
// it. A figure standing on a hex is then painted whole after the hex, instead of being cut by the
// near half of the hex's faces. An outline is painted just before the farthest renderer of its
// model, so the model covers all of it but its enlarged rim.
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;
class MeshRenderer;
class Outline;
class ParticleSystem;
class World;

class DrawListBuilder {
public:
    void SetLighting(const Lighting& lighting) { _lighting = lighting; }
    const Lighting& GetLighting() const { return _lighting; }

    // Replaces `out` with this frame's triangles as seen by `camera`.
    void Build(World& world, const Camera& camera, DrawList& out);

private:
    struct Triangle {
        float groupDepth;  // painter's key of the renderer (or outline, or particle)
        float depth;       // within the group
        std::array<glm::vec2, 3> points;
        Color color;
    };
    struct SortKey {
        float groupDepth;
        float depth;
        uint32_t triangle;  // index into _triangles
    };
    struct OutlineGroup {
        const Outline* outline;
        float farthest;
    };

    void Visit(GameObject& object, int outlineIndex);
    bool FacesCamera(const glm::vec3& normal, const glm::vec3& onFace) const;
    void AddMesh(const MeshRenderer& renderer, int outlineIndex);
    void AddOutlineCopies(const std::array<glm::vec2, 3>& points, int outlineIndex);
    void AddParticles(const ParticleSystem& particles);
    void AddQuad(glm::vec2 centre, float halfSize, float depth, Color color);
    void Sort(DrawList& out);

    Lighting _lighting;
    ScreenProjection _projection;  // this frame's camera, worked out once
    float _nearClip = 0.0f, _farClip = 0.0f;
    glm::vec3 _cameraPosition{0.0f};
    glm::vec3 _cameraForward{0.0f};
    glm::mat4 _worldToView{1.0f};
    std::vector<Triangle> _triangles;         // reused from frame to frame
    std::vector<SortKey> _order;              // of _triangles, painted first to last
    std::vector<Triangle> _outlineTriangles;  // group depth filled once the model is done
    std::vector<int> _outlineOf;              // outline group of each outline triangle
    std::vector<OutlineGroup> _outlines;
    std::vector<glm::vec3> _world;  // scratch: one mesh's vertices in world space
    std::vector<glm::vec3> _view;   // and in the camera's frame
};

}  // namespace Engine
