// Filling the summary from the level's report.
#include "Gameplay/UI/Screen/LevelSummaryView.h"

#include "Gameplay/LevelStars.h"
#include "Gameplay/LevelStatistics.h"
#include "Services/Events/EventBus.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Gameplay::UI::Screen {

namespace {
using Services::Events::EventBus;
using Services::Events::LevelSummaryEvent;

// Turns a LevelSummaryEvent into the texts and chart of the summary. While the view is enabled it
// listens on the event bus, and Show writes the texts before handing the event to ShowChart. For
// each column ShowChart takes a mean from ColumnSample, stacks three segments to the full chart
// height, and passes that mean's time through GhostShare to ShowGhost. A text or segment that is
// not set is skipped, so a layout may leave some out.
void SetSegment(const Engine::Ref<Engine::Image>& segment, float bottom, float height, const Engine::Color& color) {
    if (!segment) return;
    segment->SetColor(color);
    auto* rect = segment->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -bottom});
}
}  // namespace

void LevelSummaryView::SetParts(Parts parts) { _parts = std::move(parts); }

// The fraction is dropped, so 65.9 gives 65 whole seconds and "1:05". Negative input shows "0:00",
// and minutes run on past an hour: 3600 gives "60:00".
std::string LevelSummaryView::FormatTime(float seconds) {
    const int whole = static_cast<int>(std::max(0.0f, std::floor(seconds)));
    return fmt::format("{0}:{1:02}", whole / 60, whole % 60);
}

std::string LevelSummaryView::FormatStars(int stars) {
    std::string text;
    // The loop always writes MAX marks, so a count below zero reads as all hollow and one above
    // MAX as all full.
    for (int i = 0; i < LevelStars::MAX; ++i) text += i < stars ? "\u2605" : "\u2606";
    return text;
}

int LevelSummaryView::GhostShare(const std::vector<int>& bestCurve, float time) {
    if (bestCurve.empty()) return -1;
    // Time becomes the index of the nearest sample. The clamp to zero comes before the cast to
    // size_t, where a negative number would wrap to a huge index.
    const long second = std::lround(std::max(0.0f, time) / LevelStatistics::SAMPLE_INTERVAL);
    // A time past the curve's end reads its last entry: index 45 in a curve of 30 entries reads
    // entry 29.
    return bestCurve[std::min(static_cast<size_t>(second), bestCurve.size() - 1)];
}

Core::LevelReport::Sample LevelSummaryView::ColumnSample(const Core::LevelReport& report, size_t column,
                                                         size_t columns) {
    const size_t count = report.Samples.size();
    // Both divisions below rely on this check, and an empty report yields a default sample.
    if (count == 0 || columns == 0) return {};
    // Integer bounds split the samples without gaps: 10 samples over 4 columns give 0-2, 2-5, 5-7
    // and 7-10, the end excluded. With fewer samples than columns, max keeps one sample in each,
    // so 3 samples over 6 columns show each one twice.
    const size_t first = column * count / columns;
    const size_t last = std::max(first + 1, (column + 1) * count / columns);
    Core::LevelReport::Sample mean;
    for (size_t i = first; i < last && i < count; ++i) {
        mean.Player += report.Samples[i].Player;
        mean.Neutral += report.Samples[i].Neutral;
        mean.Opponent += report.Samples[i].Opponent;
    }
    // At least 1 as long as column is below columns, which keeps the divisions below valid.
    const int covered = static_cast<int>(std::min(last, count) - first);
    // The column carries the time of its last sample, not a mean time; the ghost is looked up at
    // that moment.
    mean.Time = report.Samples[std::min(last, count) - 1].Time;
    mean.Player /= covered;
    mean.Neutral /= covered;
    mean.Opponent /= covered;
    return mean;
}

// The mark is centred on the best run's share, kept inside the chart.
void LevelSummaryView::ShowGhost(const ChartColumn& column, int share) const {
    if (!column.Ghost) return;
    // Set in both directions, so a mark hidden by one summary comes back when a later one has a
    // curve.
    column.Ghost->GetGameObject().SetActive(share >= 0);
    if (share < 0) return;
    // The mark's upper edge lies at the share: with a height of 200 and a share of 50, top is 100
    // and the mark spans 96 to 100. A share of 0 is raised to span 0 to 4. ChartHeight must not be
    // below GHOST_THICKNESS, because std::clamp needs ordered bounds.
    const float top =
        std::clamp(_parts.ChartHeight * static_cast<float>(share) / 100.0f, GHOST_THICKNESS, _parts.ChartHeight);
    SetSegment(column.Ghost, top - GHOST_THICKNESS, GHOST_THICKNESS, GHOST_COLOR);
}

std::string LevelSummaryView::TitleOf(const LevelSummaryEvent& summary) {
    const std::string level =
        summary.Difficulty.empty() ? summary.Title : fmt::format("{0} · {1}", summary.Title, summary.Difficulty);
    // A lost level gets no star marks at all, not a row of hollow ones.
    return summary.IsWin ? fmt::format("{0}  {1}", level, FormatStars(summary.Stars)) : level;
}

void LevelSummaryView::OnEnable() { EventBus<LevelSummaryEvent>::AddListener(this, &LevelSummaryView::Show, true); }

void LevelSummaryView::OnDisable() { EventBus<LevelSummaryEvent>::RemoveListener(this, &LevelSummaryView::Show); }

void LevelSummaryView::Show(const LevelSummaryEvent& summary) {
    const Core::LevelReport& report = summary.Report;
    if (_parts.Title) _parts.Title->SetText(TitleOf(summary));
    if (_parts.Time) _parts.Time->SetText(FormatTime(report.Duration));
    if (_parts.Sent) _parts.Sent->SetText(fmt::format("{0}", report.UnitsSent));
    if (_parts.Taken) _parts.Taken->SetText(fmt::format("{0}", report.NodesTaken));
    if (_parts.Headline) _parts.Headline->GetGameObject().SetActive(summary.IsCampaignComplete);
    ShowChart(summary);
    if (_parts.GhostCaption)
        _parts.GhostCaption->SetText(summary.BestCurve.empty()
                                         ? std::string()
                                         : "WHITE MARKS: YOUR BEST BEFORE THIS RUN, " + FormatTime(summary.BestTime));
}

// Each column is the whole height, shared out by the units each side held; a column with no
// units at all is left empty.
void LevelSummaryView::ShowChart(const LevelSummaryEvent& summary) {
    const Core::LevelReport& report = summary.Report;
    // The enum value is the array index, so RaceColors has to stay in RaceType order.
    const auto colorOf = [&](Core::RaceType race) { return _parts.RaceColors[static_cast<size_t>(race)]; };
    for (size_t i = 0; i < _parts.Chart.size(); ++i) {
        const Core::LevelReport::Sample sample = ColumnSample(report, i, _parts.Chart.size());
        const float total = static_cast<float>(sample.Player + sample.Neutral + sample.Opponent);
        // Means of 30, 10 and 10 on a height of 100 give a scale of 2 and segments of 60, 20 and
        // 20, starting at 0, 60 and 80. A zero total gives scale 0 instead of a division by zero.
        const float scale = total > 0.0f ? _parts.ChartHeight / total : 0.0f;
        const float player = sample.Player * scale;
        const float neutral = sample.Neutral * scale;
        const float opponent = sample.Opponent * scale;
        const ChartColumn& column = _parts.Chart[i];
        SetSegment(column.Player, 0.0f, player, colorOf(report.PlayerRace));
        SetSegment(column.Neutral, player, neutral, colorOf(Core::RaceType::NEUTRAL));
        SetSegment(column.Opponent, player + neutral, opponent, colorOf(report.OpponentRace));
        ShowGhost(column, GhostShare(summary.BestCurve, sample.Time));
    }
}

}  // namespace Gameplay::UI::Screen
