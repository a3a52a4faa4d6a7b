// The summary's texts and chart columns.
#include "Scenes/Prefabs/LevelSummaryPrefab.h"

#include "Gameplay/UI/Screen/LevelSummaryView.h"
#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Scenes::Prefabs {

namespace {
using Gameplay::UI::Screen::LevelSummaryView;
using Ui = UiElements;

// Lays out the end-of-level summary and collects a reference to each changing element in
// LevelSummaryView::Parts. Build makes a screen-sized container, adds the text lines, lets
// AddStats and AddChart fill in their own parts, and hands the finished set to the view in one
// call. Texts that depend on the level start empty and the chart's segments start with no height,
// so the view has to supply them.
const Engine::Color CAPTION{0.75f, 0.78f, 0.85f, 1.0f};
const Engine::Color HEADLINE{1.0f, 0.82f, 0.25f, 1.0f};
const Engine::Color CHART_BACK{0.0f, 0.0f, 0.0f, 0.35f};

constexpr float HEADLINE_Y = 70.0f;
constexpr float TITLE_Y = 290.0f;
constexpr float CAPTION_Y = 370.0f;
constexpr float VALUE_Y = 425.0f;
constexpr float CHART_TOP = 470.0f;
constexpr glm::vec2 CHART_SIZE{900.0f, 90.0f};
constexpr float STAT_SPACING = 320.0f;
// 470 + 90 + 26 = 586 is the caption's centre; being 40 high, it starts at 566, 6 pixels under the
// chart.
constexpr float GHOST_CAPTION_Y = CHART_TOP + CHART_SIZE.y + 26.0f;

// Anchored to the parent's top centre with a centred pivot: x counts from the middle line and y
// gives the line's centre, not its top.
Engine::Text& AddLine(Engine::GameObject& parent, const char* name, float x, float y, glm::vec2 size, const char* text,
                      int fontSize, Engine::Color color = Engine::Color{1.0f}) {
    return Ui::AddText(parent, name, Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {x, y}, size), text, fontSize, color);
}

// Three columns: a caption over its value.
void AddStats(Engine::GameObject& summary, LevelSummaryView::Parts& parts) {
    struct Stat {
        const char* caption;
        // A pointer to member names the field of Parts that receives the value text, so one loop
        // can fill three different fields.
        Engine::Ref<Engine::Text> LevelSummaryView::Parts::*slot;
    };
    const Stat stats[] = {{"TIME", &LevelSummaryView::Parts::Time},
                          {"UNITS SENT", &LevelSummaryView::Parts::Sent},
                          {"CAPTURES", &LevelSummaryView::Parts::Taken}};
    // The columns are centred at -320, 0 and 320; at 300 wide they leave gaps of 20. A fourth
    // entry would need a new start and spacing.
    float x = -STAT_SPACING;
    for (const Stat& stat : stats) {
        AddLine(summary, stat.caption, x, CAPTION_Y, {300.0f, 50.0f}, stat.caption, 34, CAPTION);
        parts.*stat.slot =
            AddLine(summary, (std::string(stat.caption) + " value").c_str(), x, VALUE_Y, {300.0f, 70.0f}, "", 60);
        x += STAT_SPACING;
    }
}

// Anchor and pivot are both at the bottom centre, so a segment given a height grows upward from
// the column's foot.
Engine::Image& AddSegment(Engine::GameObject& column, const char* name) {
    return Ui::AddImage(column, name, Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}),
                        Engine::Color{1.0f}, Engine::ImageShape::Rect);
}

void AddChart(Engine::GameObject& summary, LevelSummaryView::Parts& parts) {
    Engine::Image& back = Ui::AddImage(summary, LevelSummaryPrefab::CHART,
                                       Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, CHART_TOP}, CHART_SIZE),
                                       CHART_BACK, Engine::ImageShape::Rect);
    // 900 / 40 = 22.5 pixels a column, the last one running from 877.5 to 900. Each segment is 2
    // narrower, 20.5, which leaves a gap between neighbours.
    const float width = CHART_SIZE.x / LevelSummaryPrefab::CHART_COLUMNS;
    for (int i = 0; i < LevelSummaryPrefab::CHART_COLUMNS; ++i) {
        Engine::GameObject& column = Ui::AddElement(
            back.GetGameObject(), "Column",
            Ui::PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {width * static_cast<float>(i), 0.0f}, {width, CHART_SIZE.y}));
        LevelSummaryView::ChartColumn entry;
        entry.Player = AddSegment(column, "Player");
        entry.Neutral = AddSegment(column, "Neutral");
        entry.Opponent = AddSegment(column, "Opponent");
        entry.Ghost = AddSegment(column, "Ghost");
        for (Engine::Image* segment :
             {entry.Player.Get(), entry.Neutral.Get(), entry.Opponent.Get(), entry.Ghost.Get()})
            segment->GetComponent<Engine::RectTransform>()->SetSizeDelta({width - 2.0f, 0.0f});
        // Pushed from left to right, so an entry's index is its column's place in the chart.
        parts.Chart.push_back(entry);
    }
    // Tells the view how many pixels a full column has.
    parts.ChartHeight = CHART_SIZE.y;
}

}  // namespace

LevelSummaryView& LevelSummaryPrefab::Build(Engine::GameObject& parent, float parentTop,
                                            const std::array<Engine::Color, Core::RACE_SLOTS>& raceColors) {
    // Shifting up by parentTop cancels the parent's own offset, so the Y constants count from the
    // top of the screen. With parentTop at 200, the headline at 70 lies at -130 within the parent.
    Engine::GameObject& summary = Ui::AddElement(
        parent, SUMMARY, Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -parentTop}, {1080.0f, 1920.0f}));
    LevelSummaryView::Parts parts;
    parts.Headline =
        AddLine(summary, "Headline", 0.0f, HEADLINE_Y, {1000.0f, 90.0f}, "CAMPAIGN COMPLETE!", 72, HEADLINE);
    // The wording is fixed, so the object starts inactive and only needs activating to show.
    parts.Headline->GetGameObject().SetActive(false);
    parts.Title = AddLine(summary, "Title", 0.0f, TITLE_Y, {1000.0f, 90.0f}, "", 64);
    AddStats(summary, parts);
    AddChart(summary, parts);
    parts.GhostCaption =
        AddLine(summary, "Ghost caption", 0.0f, GHOST_CAPTION_Y, {CHART_SIZE.x, 40.0f}, "", 28, CAPTION);
    parts.RaceColors = raceColors;
    auto& view = summary.AddComponent<LevelSummaryView>();
    view.SetParts(std::move(parts));
    return view;
}

}  // namespace Scenes::Prefabs
