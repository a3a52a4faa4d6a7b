#pragma once
// The end-of-level summary on the win and lose screens: which level, its stars, how long it took,
// the units the player sent and its captures (every time a node fell to it, so a node lost and
// taken again counts twice: on a long level they outnumber the map's nodes), and a chart of the units each side held over
// the level (a column per stretch of time, split into the player's, the neutral and the bot's
// share, with the ghost of the level's best win: a mark at the share the player held at the same
// game second of that run). It fills itself from the last LevelSummaryEvent when it is switched on, so it shows the
// level that has just been decided.
#include "Core/LevelReport.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace Gameplay::UI::Screen {

class LevelSummaryView final : public Engine::Component {
public:
    // One column of the chart: the player's share at the bottom, the neutral one, the bot's on top.
    struct ChartColumn {
        Engine::Ref<Engine::Image> Player;
        Engine::Ref<Engine::Image> Neutral;
        Engine::Ref<Engine::Image> Opponent;
        Engine::Ref<Engine::Image> Ghost;  // the best win's share at this column's time
    };
    struct Parts {
        Engine::Ref<Engine::Text> Title;     // "Level 5 · NORMAL  ★★★"
        Engine::Ref<Engine::Text> Time;      // "1:05"
        Engine::Ref<Engine::Text> Sent;      // "230"
        Engine::Ref<Engine::Text> Taken;     // captures, "12"
        Engine::Ref<Engine::Text> Headline;  // may be empty: "CAMPAIGN COMPLETE!" on the last level
        std::vector<ChartColumn> Chart;
        Engine::Ref<Engine::Text> GhostCaption;  // "WHITE MARKS: YOUR BEST BEFORE THIS RUN, 0:31"; empty with no ghost
        float ChartHeight = 0.0f;
        std::array<Engine::Color, Core::RACE_SLOTS> RaceColors{};  // by RaceType
    };
    void SetParts(Parts parts);

    // "m:ss" of whole seconds.
    static std::string FormatTime(float seconds);
    // "★★☆" for two stars of three.
    static std::string FormatStars(int stars);
    static constexpr float GHOST_THICKNESS = 4.0f;
    static constexpr Engine::Color GHOST_COLOR{1.0f, 1.0f, 1.0f, 0.85f};

    // The best win's share (percent) at game second `time`: its last once it had ended; -1 with no curve.
    static int GhostShare(const std::vector<int>& bestCurve, float time);
    // The units of each side in column `column` of `columns`: the mean of the samples it covers.
    static Core::LevelReport::Sample ColumnSample(const Core::LevelReport& report, size_t column, size_t columns);

    void OnEnable() override;
    void OnDisable() override;

    // The title line: the level, the difficulty it was played at and a win's stars.
    static std::string TitleOf(const Services::Events::LevelSummaryEvent& summary);

private:
    void Show(const Services::Events::LevelSummaryEvent& summary);
    void ShowChart(const Services::Events::LevelSummaryEvent& summary);
    void ShowGhost(const ChartColumn& column, int share) const;

    Parts _parts;
};

}  // namespace Gameplay::UI::Screen
