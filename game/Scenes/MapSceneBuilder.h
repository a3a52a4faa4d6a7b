#pragma once
// The recipe that builds the map part of a level scene from its layout: one object per node
// (MapNode with its type and start owner, NodeView, a solid sphere collider, the hex renderer
// with its highlight) under a "Map" object holding the MapController and its node array; the
// main camera, placed so that the whole map is in view; and the in-game canvas with the
// container the map puts the node overlays in. The level driver then initialises the map with
// the configuration, the level settings and a unit factory (see AssignTemplates).
//
// Nodes stand 16 units apart and their colliders have radius 5.6: the neighbour search rays
// (straight along z, diagonals at 45 degrees) hit exactly the adjacent hexes, and a gap in the
// map never links two distant nodes, since the next hex beyond a gap is 32 units away and the
// rays reach 30.
#include "Gameplay/Map/MapController.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Scenes {

// What the recipe built, for the level driver to wire up.
struct MapScene {
    Engine::Ref<Gameplay::Map::MapController> Map;
    Engine::Ref<Engine::Camera> MainCamera;
    Engine::Ref<Engine::Canvas> InGameCanvas;
    Engine::Ref<Engine::GameObject> NodeOverlayParent;  // the map's UI parent
};

class MapSceneBuilder {
public:
    static constexpr float NODE_COLLIDER_RADIUS = 5.6f;
    static constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;  // vertical, degrees
    static constexpr float CAMERA_PITCH = 48.0f;          // degrees below the horizon, looking north

    // Builds in the active scene. Node i of the layout is node i of the map.
    static MapScene Build(const LevelLayout& layout);
    // Gives the configuration the unit templates of the factory, the node overlay template of
    // the map and the effect templates, where it has none yet.
    static void AssignTemplates(Services::Data::GameSettings::GameProcessConfig& config);
};

} // namespace Scenes
