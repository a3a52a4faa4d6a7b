// Builds the nodes, the map controller, the camera and the in-game canvas of a level's map.
#include "Scenes/MapSceneBuilder.h"

#include "Gameplay/Map/MapNode.h"
#include "Gameplay/Map/NodeView.h"
#include "Gameplay/Map/RaceMark.h"
#include "Models/HexPrism.h"
#include "Models/RaceMarks.h"
#include "Scenes/Prefabs/EffectPrefab.h"
#include "Scenes/Prefabs/NodeOverlayPrefab.h"
#include "Scenes/Prefabs/UnitPrefab.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Scenes {
namespace {

using Gameplay::Map::MapNode;

// The uncoloured look of a hex, a light face in a darker ring; taken nodes are recoloured to their
// race on both.
const Engine::Material HEX_INNER_MATERIAL{Engine::Color(0.74f, 0.75f, 0.78f, 1.0f)};
// The material the hex renderer is created with; BuildNode then replaces it on the inner slot
// alone, which leaves this one on the ring.
const Engine::Material HEX_OUTER_MATERIAL{Engine::Color(0.56f, 0.58f, 0.62f, 1.0f)};
// The race marks are built from this shape too, so a change of size reaches the hexes, the marks
// and the framing together.
constexpr Models::HexPrismShape HEX_SHAPE;  // every node's hex; the camera framing reads its size
// The race marks are pale on every race colour, in either palette.
const Engine::Material RACE_MARK_MATERIAL{Engine::Color(0.96f, 0.96f, 0.92f, 1.0f),
                                          Engine::Color(0.35f, 0.35f, 0.33f, 1.0f)};

// The mark becomes a child of the node and starts inactive, so a new node shows neither mark until
// something activates one.
Engine::GameObject& BuildRaceMark(Engine::GameObject& node, const char* name,
                                  std::shared_ptr<const Engine::Mesh> mesh) {
    Engine::GameObject& mark = Engine::GameObject::Create(name, &node);
    mark.AddComponent<Engine::MeshRenderer>(std::move(mesh), RACE_MARK_MATERIAL);
    mark.SetActive(false);
    return mark;
}

// The index and the hex go into the object's name: entry 3 at (1, -2) becomes "Node 3 (1, -2)".
// The returned reference is to a component of that object, which hangs under the map.
MapNode& BuildNode(Engine::GameObject& map, const LevelLayout::Node& entry, size_t index) {
    Engine::GameObject& object =
        Engine::GameObject::Create(fmt::format("Node {0} ({1}, {2})", index, entry.Q, entry.R), &map);
    object.GetTransform().SetPosition(LevelLayout::HexPosition(entry.Q, entry.R));
    auto& node = object.AddComponent<MapNode>();
    node.SetEditorValues(entry.Type, entry.Owner);
    // The collider sits on the object that carries MapNode, not on the hex child. Two neighbours'
    // spheres span 11.2 of the 16 units between centres, so they leave a gap of 4.8 and never
    // overlap; a radius of 8 would make them touch.
    object.AddComponent<Engine::SphereCollider>().SetRadius(MapSceneBuilder::NODE_COLLIDER_RADIUS);

    Engine::GameObject& hex = Engine::GameObject::Create("Hex", &object);
    auto& renderer = hex.AddComponent<Engine::MeshRenderer>(Models::HexPrism::Build(HEX_SHAPE), HEX_OUTER_MATERIAL);
    renderer.SetMaterial(Models::HexPrism::InnerSlot, HEX_INNER_MATERIAL);
    auto& highlight = hex.AddComponent<Engine::Outline>();
    // The outline starts switched off and is handed to NodeView, together with the renderer,
    // because both live on the child object.
    highlight.SetEnabled(false);
    auto& view = object.AddComponent<Gameplay::Map::NodeView>();
    view.SetHexParts(renderer, highlight);
    view.SetKind(entry.Type);
    // C++ does not fix which of the two arguments is evaluated first, so either mark may become
    // the earlier child. Find them by name or through RaceMark, not by their order under the node.
    object.AddComponent<Gameplay::Map::RaceMark>(BuildRaceMark(object, "Dots", Models::RaceMarks::Dots(HEX_SHAPE)),
                                                 BuildRaceMark(object, "Spikes", Models::RaceMarks::Spikes(HEX_SHAPE)));
    return node;
}

// Both lists are in layout order, so sides[i] belongs to nodes[i]. Empty sides are dropped while
// the order of the others is kept: {-1, 4, 7, -1, -1, -1} gives nodes 4 and 7.
void LinkNeighbours(const std::vector<MapNode*>& nodes, const std::vector<LevelLayout::Sides>& sides) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::vector<MapNode*> neighbours;
        for (const int32_t index : sides[i])
            if (index != LevelLayout::NO_NODE) neighbours.push_back(nodes[static_cast<size_t>(index)]);
        nodes[i]->SetNeighbours(std::move(neighbours));
    }
}

// What the camera must keep in view: every hex's corners, and the tops of the warriors standing
// on the far rows, which rise towards the HUD.
std::vector<glm::vec3> BoardOutline(const LevelLayout& layout) {
    constexpr float STANDING_WARRIOR_TOP = 13.5f;  // world units above the hex, at the top level
    std::vector<glm::vec3> points;
    // Seven points for each node: six corners and one warrior top.
    points.reserve(layout.Nodes.size() * 7);
    for (const auto& entry : layout.Nodes) {
        const glm::vec3 centre = LevelLayout::HexPosition(entry.Q, entry.R);
        for (int corner = 0; corner < 6; ++corner) {
            // Corners lie at 0, 60, 120 degrees and so on from +x, which matches flat-top hexes:
            // two corners on the x axis and flat sides to north and south.
            const float angle = glm::radians(60.0f * static_cast<float>(corner));
            points.push_back(centre + HEX_SHAPE.outerRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        }
        points.push_back(centre + glm::vec3(0.0f, STANDING_WARRIOR_TOP, 0.0f));
    }
    return points;
}

Gameplay::GameCamera::GroundBounds GroundOf(const LevelLayout& layout) {
    // Starts inside out, so the first centre replaces both corners. Centres at (0, 0) and (13.86,
    // 8) give Low (0, 0) and High (13.86, 8), where the second component is world z. Only centres
    // count, not the hexes' edges. An empty layout would leave the bounds inside out.
    Gameplay::GameCamera::GroundBounds bounds{glm::vec2(std::numeric_limits<float>::max()),
                                              glm::vec2(std::numeric_limits<float>::lowest())};
    for (const auto& entry : layout.Nodes) {
        const glm::vec3 centre = LevelLayout::HexPosition(entry.Q, entry.R);
        bounds.Low = glm::min(bounds.Low, glm::vec2(centre.x, centre.z));
        bounds.High = glm::max(bounds.High, glm::vec2(centre.x, centre.z));
    }
    return bounds;
}

// Both poses share the pitch and the field of view, so only the target area sets them apart.
Gameplay::GameCamera::CameraPose Framing(const std::vector<glm::vec3>& outline, const Engine::Rect& area) {
    return Gameplay::GameCamera::BoardFraming::Fit(outline, area, MapSceneBuilder::CAMERA_PITCH,
                                                   MapSceneBuilder::CAMERA_FIELD_OF_VIEW);
}

Engine::Camera& BuildCamera(const Gameplay::GameCamera::CameraPose& pose) {
    Engine::GameObject& object = Engine::GameObject::Create("Main Camera");
    object.GetTransform().SetPosition(pose.Position);
    object.GetTransform().SetRotation(pose.Rotation);
    auto& camera = object.AddComponent<Engine::Camera>();
    // Must be the field of view that Framing fitted the pose for; with another one the board would
    // no longer fill its area.
    camera.SetFieldOfView(MapSceneBuilder::CAMERA_FIELD_OF_VIEW);
    return camera;
}

}  // namespace

MapScene MapSceneBuilder::Build(const LevelLayout& layout) {
    MapScene scene;
    const std::vector<glm::vec3> outline = BoardOutline(layout);
    // One outline serves both fits, so the play pose and the end pose keep the same points in
    // view.
    scene.MainCamera = BuildCamera(Framing(outline, PLAY_AREA));
    scene.EndPose = Framing(outline, END_AREA);
    scene.Board = GroundOf(layout);

    Engine::GameObject& map = Engine::GameObject::Create("Map");
    auto& controller = map.AddComponent<Gameplay::Map::MapController>();
    std::vector<MapNode*> nodes;
    nodes.reserve(layout.Nodes.size());
    // Nodes are created in layout order, which makes the position in this vector the index that
    // NeighbourSides refers to.
    for (size_t i = 0; i < layout.Nodes.size(); ++i) nodes.push_back(&BuildNode(map, layout.Nodes[i], i));
    // Runs only after every node exists, since a node may border one that comes later in the list.
    // It also has to precede SetNodes, which takes the vector away.
    LinkNeighbours(nodes, layout.NeighbourSides());
    controller.SetNodes(std::move(nodes));
    scene.Map = controller;

    Engine::GameObject& canvas = Engine::GameObject::Create("InGameCanvas");
    scene.InGameCanvas = canvas.AddComponent<Engine::Canvas>();
    // The overlay container is put in the canvas here, ahead of anything the level recipe adds to
    // it later.
    scene.NodeOverlayParent = Engine::GameObject::Create("NodeOverlays", &canvas);
    return scene;
}

// Changes the given configuration in place. Build neither takes a configuration nor calls this, so
// the templates have to be assigned before the level driver initialises the map.
void MapSceneBuilder::AssignTemplates(Services::Data::GameSettings::GameProcessConfig& config) {
    Prefabs::UnitPrefab::AssignTemplates(config.FactorySettings.CharacterStuff);
    Prefabs::NodeOverlayPrefab::AssignTemplate(config.MapSettings);
    Prefabs::EffectPrefab::AssignTemplates(config.VfxSettings);
}

}  // namespace Scenes
