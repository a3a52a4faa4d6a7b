#pragma once
// The objects that live for the whole run: GameSettings with the root configuration, the
// level-sequence manager with the level list, and the loading screen. The boot scene places them
// first; every other scene places copies too, so that any scene can be started on its own. Copies
// made while the originals live remove themselves.
#include "Scenes/GameContent.h"

namespace Scenes {

class PersistentObjects {
public:
    static constexpr int LOADING_SCREEN_SORT_ORDER = 1000;  // above every other canvas

    static void Build(const GameContent& content);

private:
    static void BuildLoadingScreen();
};

} // namespace Scenes
