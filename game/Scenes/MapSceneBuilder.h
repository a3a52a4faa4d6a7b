#pragma once
// The recipe that builds the map part of a level scene from its layout: one object per node
// (MapNode with its type and start owner, NodeView, a solid sphere collider, the hex renderer
// with its highlight) under a "Map" object holding the MapController and its node array; the
// main camera, placed so that the whole board fills the part of the portrait canvas the HUD
// leaves free (the counters and the level label above it); and the in-game canvas with the
// container the map puts the node overlays in. It also works out where the camera glides to when
// the level ends, so that the board's win or lose pose fits between the end screen's summary
// and its buttons. The level driver then initialises the map with
// the configuration, the level settings and a unit factory (see AssignTemplates).
//
// Each node is given the nodes on its adjacent hexes as its neighbours, from the layout's
// coordinates (LevelLayout::NeighbourSides), so a map of any size is built in time linear in its
// nodes. Nodes stand 16 units apart; their sphere colliders, of radius 5.6, are what a touch's
// ray finds.
#include "Gameplay/GameCamera/BoardFraming.h"
#include "Gameplay/GameCamera/BoardZoom.h"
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
    Gameplay::GameCamera::CameraPose EndPose;           // the camera once the level is decided
    Gameplay::GameCamera::GroundBounds Board;           // the ground the nodes stand on, for the zoom
};

class MapSceneBuilder {
public:
    static constexpr float NODE_COLLIDER_RADIUS = 5.6f;
    // A long lens from further back keeps the far rows nearly as large as the near ones.
    static constexpr float CAMERA_FIELD_OF_VIEW = 35.0f;  // vertical, degrees
    // Steep enough that a broad board takes half the screen's height, low enough that the warriors
    // still stand up from their hexes.
    static constexpr float CAMERA_PITCH = 60.0f;  // degrees below the horizon, looking north
    // Where the board goes on the 1080 x 1920 canvas: below the counters and the level label
    // during play; between the summary and the reward line once the level is decided.
    static constexpr Engine::Rect PLAY_AREA{{24.0f, 290.0f}, {1032.0f, 1560.0f}};
    static constexpr Engine::Rect END_AREA{{24.0f, 600.0f}, {1032.0f, 830.0f}};

    // Builds in the active scene. Node i of the layout is node i of the map; its neighbours are
    // set, the map is not yet initialised.
    static MapScene Build(const LevelLayout& layout);
    // Gives the configuration the unit templates of the factory, the node overlay template of
    // the map and the effect templates, where it has none yet.
    static void AssignTemplates(Services::Data::GameSettings::GameProcessConfig& config);
};

}  // namespace Scenes
