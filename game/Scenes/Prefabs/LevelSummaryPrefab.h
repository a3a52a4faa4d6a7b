#pragma once
// Builds the end-of-level summary (LevelSummaryView) in the top band of the win and lose screens,
// above the board so that the map's win or lose pose stays in view: the level's title with its
// stars, the time, units sent and nodes taken, and the units chart. Positions are screen pixels
// of the 1080 x 1920 canvas, measured from the top of `parent`, which starts `parentTop` pixels
// below the top of the screen.
#include "Core/RaceType.h"
#include "engine/core/Color.h"

#include <array>

namespace Engine {
class GameObject;
}
namespace Gameplay::UI::Screen {
class LevelSummaryView;
}

namespace Scenes::Prefabs {

class LevelSummaryPrefab {
public:
    static constexpr const char* SUMMARY = "LevelSummary";
    static constexpr const char* CHART = "UnitsChart";
    static constexpr int CHART_COLUMNS = 40;

    static Gameplay::UI::Screen::LevelSummaryView& Build(Engine::GameObject& parent, float parentTop,
                                                         const std::array<Engine::Color, Core::RACE_SLOTS>& raceColors);
};

}  // namespace Scenes::Prefabs
