#pragma once
// The levels a benchmark plays one by one: the tutorial, then every level of the shipped list in
// play order.
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"

#include <string>
#include <vector>

inline std::vector<std::string> ShippedLevels(const Scenes::GameContent& content) {
    std::vector<std::string> levels{Scenes::GameScenes::TUTORIAL};
    for (const auto& scene : content.ScenesDataConfig->Scenes()) levels.push_back(scene.SceneName());
    return levels;
}
