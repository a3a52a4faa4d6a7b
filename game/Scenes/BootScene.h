#pragma once
// The application's first scene: the persistent objects, then the boot object whose loader opens
// the start scene behind the loading screen.
#include "Scenes/GameContent.h"

namespace Scenes {

class BootScene {
public:
    static void Build(const GameContent& content);
};

}  // namespace Scenes
