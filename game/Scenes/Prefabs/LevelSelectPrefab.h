#pragma once
// The level select screen, laid out for the 1080 x 1920 portrait canvas: the title and the coin
// count at the top, a grid of level buttons (number and state) in the middle, the status line and
// the back button at the bottom, with the LevelSelectView on the root. The scene's recipe puts the
// scene loader on the same root.
#include "engine/core/Prefab.h"

#include <cstddef>
#include <string>

namespace Scenes::Prefabs {

class LevelSelectPrefab {
public:
    static constexpr const char* NAME = "[LevelSelect]";
    static constexpr const char* BACK_BUTTON = "BackButton";
    static constexpr const char* STATUS_TEXT = "Status";

    // The button of level `number` (from 1), for scenario runs and tests.
    static std::string LevelButtonName(size_t number);

    static Engine::Prefab Create(size_t levelCount);
};

}  // namespace Scenes::Prefabs
