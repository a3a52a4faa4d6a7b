#pragma once
// The level select scene: the persistent objects and the list of every level to pick one, reached
// from the main menu and the pause menu.
#include "Scenes/GameContent.h"

namespace Scenes {

class LevelSelectScene {
public:
    static void Build(const GameContent& content);
};

}  // namespace Scenes
