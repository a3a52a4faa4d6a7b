#pragma once
// The start scene: a title card under the loading screen and the switcher that goes on to the
// tutorial level until it is done and to the saved level after that.
#include "Scenes/GameContent.h"

namespace Scenes {

class MainMenuScene {
public:
    static constexpr const char* TITLE = "hexclash";

    static void Build(const GameContent& content);
};

} // namespace Scenes
