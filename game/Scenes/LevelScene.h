#pragma once
// The recipe of a level scene, ordinary or tutorial: the persistent objects' copies, the level
// entry object (StarterGame with its scene loader and the level driver), the map built from the
// layout with its camera and in-game canvas, the gameplay and win virtual cameras, the screens
// and the touch input object, and the gesture feedback drawn over the node overlays; in the
// tutorial level the hints' hand is pointed at the level's own nodes and the pause menu offers
// "Skip tutorial" in the place of "Levels".
//
// The level entry object comes first among the scene's roots, so it is torn down while the map
// still stands: the driver's Clear reaches a whole map.
#include "Scenes/GameContent.h"
#include "Scenes/LevelLayout.h"

namespace Scenes {

class LevelScene {
public:
    enum class Kind { Level, Tutorial };

    static constexpr const char* GAME_OBJECT = "[Game]";
    static constexpr const char* INPUT_OBJECT = "[Input]";

    static void Build(const GameContent& content, const LevelLayout& layout, Kind kind);
};

}  // namespace Scenes
