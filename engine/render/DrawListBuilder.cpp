// Projection, culling, shading and painter's sorting of one frame.
#include "engine/render/DrawListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// How far in front of its farthest renderer an outline is keyed, so it is painted first.
constexpr float kOutlineLead = 0.01f;

// Directions in which a silhouette is copied to grow it by the outline width.
const std::array<glm::vec2, 8> kOutlineDirections = {glm::vec2(1, 0),
                                                     glm::vec2(-1, 0),
                                                     glm::vec2(0, 1),
                                                     glm::vec2(0, -1),
                                                     glm::vec2(0.7071f, 0.7071f),
                                                     glm::vec2(-0.7071f, 0.7071f),
                                                     glm::vec2(0.7071f, -0.7071f),
                                                     glm::vec2(-0.7071f, -0.7071f)};

// Turns the scene tree into a depth-sorted list of flat screen triangles. Build first snapshots
// the camera into fields that the later steps read, then Visit walks each object tree and fills
// the triangle buffers through AddMesh and AddParticles. Outline triangles wait in a buffer of
// their own, because their sort key is known only after every renderer of the model has been seen.
// Sort then orders everything and writes the output.
template <typename T>
const T* EnabledComponent(const Component& component) {
    auto* typed = dynamic_cast<const T*>(&component);
    return typed && typed->Enabled() ? typed : nullptr;
}

}  // namespace

void DrawListBuilder::Build(World& world, const Camera& camera, DrawList& out) {
    _cameraPosition = camera.GetTransform().Position();
    _cameraForward = camera.GetTransform().Forward();
    _worldToView = camera.WorldToViewMatrix();
    _projection = camera.GetScreenProjection();
    _nearClip = camera.NearClip();
    _farClip = camera.FarClip();
    _triangles.clear();
    _outlineTriangles.clear();
    _outlineOf.clear();
    _outlines.clear();
    SceneManager& scenes = world.Scenes();
    for (const auto& root : scenes.PersistentScene().Roots()) Visit(*root, -1);
    if (Scene* active = scenes.ActiveScene())
        for (const auto& root : active->Roots()) Visit(*root, -1);
    for (size_t i = 0; i < _outlineTriangles.size(); ++i) {
        // A larger depth is painted earlier, so adding the lead puts the silhouette behind its
        // whole model: with renderers at depths 9 and 10, the outline is keyed 10.01.
        _outlineTriangles[i].groupDepth = _outlines[_outlineOf[i]].farthest + kOutlineLead;
        _triangles.push_back(_outlineTriangles[i]);
    }
    Sort(out);
}

void DrawListBuilder::Visit(GameObject& object, int outlineIndex) {
    // Returning here skips the whole subtree, so children of an inactive object are neither posed
    // nor drawn.
    if (!object.ActiveSelf()) return;
    // This loop must finish before the next one starts: the pose has to be set before transforms
    // are read, and an Outline listed after a MeshRenderer on the same object must still apply to
    // it.
    for (const auto& component : object.Components()) {
        // An animated model is posed before its parts are read, and only when it is drawn.
        if (auto* animator = dynamic_cast<Animator*>(component.get())) animator->SamplePose();
        if (const Outline* outline = EnabledComponent<Outline>(*component)) {
            // Minus infinity lets the first renderer's depth win the max in AddMesh. AddMesh
            // raises it before adding any copies, so a group that has triangles also has a real
            // depth.
            _outlines.push_back({outline, -std::numeric_limits<float>::infinity()});
            // Replaces the index inherited from the parent, so a nested Outline takes over for its
            // own subtree. The parameter is a local copy, so siblings keep the parent's outline.
            outlineIndex = static_cast<int>(_outlines.size() - 1);
        }
    }
    for (const auto& component : object.Components()) {
        const MeshRenderer* renderer = EnabledComponent<MeshRenderer>(*component);
        if (renderer && renderer->Visible() && renderer->GetMesh()) AddMesh(*renderer, outlineIndex);
        if (const ParticleSystem* particles = EnabledComponent<ParticleSystem>(*component)) AddParticles(*particles);
    }
    for (const auto& child : object.Children()) Visit(*child, outlineIndex);
}

// Only the sign of the dot product matters, so the normal need not have unit length. In
// orthographic view all sight lines are parallel and the forward vector serves for every face; in
// perspective the line from the camera to the face is needed. Faces seen exactly edge-on give 0
// and count as turned away.
bool DrawListBuilder::FacesCamera(const glm::vec3& normal, const glm::vec3& onFace) const {
    glm::vec3 towardFace = _projection.orthographic ? _cameraForward : onFace - _cameraPosition;
    return glm::dot(normal, towardFace) < 0.0f;
}

void DrawListBuilder::AddMesh(const MeshRenderer& renderer, int outlineIndex) {
    const Mesh& mesh = *renderer.GetMesh();
    glm::mat4 localToWorld = renderer.GetTransform().LocalToWorld();
    glm::mat4 localToView = _worldToView * localToWorld;
    const auto& vertices = mesh.Vertices();
    // Vertices are transformed once and then shared by index between triangles. Both spaces are
    // kept: world positions for culling and lighting, view positions for depth and projection.
    _world.resize(vertices.size());
    _view.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        _world[i] = glm::vec3(localToWorld * glm::vec4(vertices[i], 1.0f));
        _view[i] = glm::vec3(localToView * glm::vec4(vertices[i], 1.0f));
    }
    float groupDepth = glm::vec3(localToView * glm::vec4(mesh.BoundsCentre(), 1.0f)).z;
    // Done before any culling, so a renderer counts toward its outline's depth even if none of its
    // triangles survive.
    if (outlineIndex >= 0) _outlines[outlineIndex].farthest = std::max(_outlines[outlineIndex].farthest, groupDepth);
    size_t lastSlot = renderer.MaterialCount() - 1;
    for (const auto& triangle : mesh.Triangles()) {
        const auto& [a, b, c] = triangle.vertices;
        float nearest = std::min({_view[a].z, _view[b].z, _view[c].z});
        float farthest = std::max({_view[a].z, _view[b].z, _view[c].z});
        // Triangles are dropped whole, never split at a plane: with a near plane of 0.3, depths
        // 0.2, 1 and 1 lose the triangle. With a near plane above zero, this also keeps ToScreen
        // from dividing by a zero or negative depth.
        if (nearest < _nearClip || farthest > _farClip) continue;
        glm::vec3 normal = glm::cross(_world[b] - _world[a], _world[c] - _world[a]);
        // A triangle with no area has a zero normal, which normalize below could not handle.
        if (glm::dot(normal, normal) <= 0.0f || !FacesCamera(normal, _world[a])) continue;
        // Slots past the last material share it: with two materials, slot 5 is drawn with material
        // 1.
        const Material& material = renderer.GetMaterial(std::min<size_t>(triangle.slot, lastSlot));
        Triangle drawn{groupDepth,
                       (_view[a].z + _view[b].z + _view[c].z) / 3.0f,
                       {_projection.ToScreen(_view[a]), _projection.ToScreen(_view[b]), _projection.ToScreen(_view[c])},
                       _lighting.Shade(glm::normalize(normal), material.Albedo(), material.Emission())};
        _triangles.push_back(drawn);
        if (outlineIndex >= 0) AddOutlineCopies(drawn.points, outlineIndex);
    }
}

// Pushes eight shifted copies of each visible triangle, so an outlined model costs nine triangles
// for each one drawn. The shift is in logical screen units, so the rim keeps its width at any
// distance. Depths stay 0 here until Build fills in the group's key.
void DrawListBuilder::AddOutlineCopies(const std::array<glm::vec2, 3>& points, int outlineIndex) {
    const Outline& outline = *_outlines[outlineIndex].outline;
    for (glm::vec2 direction : kOutlineDirections) {
        glm::vec2 offset = direction * outline.Width();
        _outlineTriangles.push_back(
            {0.0f, 0.0f, {points[0] + offset, points[1] + offset, points[2] + offset}, outline.GetColor()});
        _outlineOf.push_back(outlineIndex);
    }
}

void DrawListBuilder::AddParticles(const ParticleSystem& particles) {
    for (const Particle& particle : particles.Particles()) {
        glm::vec3 view = glm::vec3(_worldToView * glm::vec4(particle.position, 1.0f));
        // Tested at the centre only, so a particle appears or vanishes as a whole.
        if (view.z < _nearClip || view.z > _farClip) continue;
        glm::vec2 centre = _projection.ToScreen(view);
        // A point half a size to the camera's right, at the same depth, is projected to measure
        // the particle on screen. At 60 degrees and the default aspect, size 1 at depth 10 gives a
        // half size of about 83.
        glm::vec3 edge = view + glm::vec3(particles.SizeOf(particle) * 0.5f, 0.0f, 0.0f);
        float halfSize = _projection.ToScreen(edge).x - centre.x;
        AddQuad(centre, halfSize, view.z, particles.ColorOf(particle));
    }
}

void DrawListBuilder::AddQuad(glm::vec2 centre, float halfSize, float depth, Color color) {
    glm::vec2 topLeft = centre + glm::vec2(-halfSize, -halfSize);
    glm::vec2 topRight = centre + glm::vec2(halfSize, -halfSize);
    glm::vec2 bottomRight = centre + glm::vec2(halfSize, halfSize);
    glm::vec2 bottomLeft = centre + glm::vec2(-halfSize, halfSize);
    // Each particle is its own group, so it sorts individually among the renderers instead of with
    // its system.
    _triangles.push_back({depth, depth, {topLeft, topRight, bottomRight}, color});
    _triangles.push_back({depth, depth, {topLeft, bottomRight, bottomLeft}, color});
}

// The painter's keys are sorted apart from the triangles, which are then copied out once.
void DrawListBuilder::Sort(DrawList& out) {
    _order.clear();
    for (size_t i = 0; i < _triangles.size(); ++i)
        _order.push_back({_triangles[i].groupDepth, _triangles[i].depth, static_cast<uint32_t>(i)});
    // The sort is stable, so triangles with equal keys keep the order in which they were added and
    // don't swap from frame to frame while that order holds.
    std::stable_sort(_order.begin(), _order.end(), [](const SortKey& x, const SortKey& y) {
        if (x.groupDepth != y.groupDepth) return x.groupDepth > y.groupDepth;
        return x.depth > y.depth;
    });
    out.Clear();
    out.vertices.reserve(_triangles.size() * 3);
    for (const SortKey& key : _order) {
        const Triangle& triangle = _triangles[key.triangle];
        for (glm::vec2 point : triangle.points) out.vertices.push_back({point, triangle.color});
    }
}

}  // namespace Engine
