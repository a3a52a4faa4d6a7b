// Where the player sees the difficulty: the end-of-level summary's title names the one the level
// was played at (a level without an opponent names none).
#include "Gameplay/UI/Screen/LevelSummaryView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Gameplay::UI::Screen::LevelSummaryView;
using Services::Events::LevelSummaryEvent;

LevelSummaryEvent Summary(const char* title, const char* difficulty, bool isWin) {
    LevelSummaryEvent summary;
    summary.Title = title;
    summary.Difficulty = difficulty;
    summary.IsWin = isWin;
    summary.Stars = 3;
    return summary;
}

TEST(DifficultyShownTest, TheSummaryTitleNamesTheDifficultyBeforeAWinsStars) {
    EXPECT_EQ(LevelSummaryView::TitleOf(Summary("Level 5", "HARD", false)), "Level 5 · HARD");
    const std::string won = LevelSummaryView::TitleOf(Summary("Level 5", "NORMAL", true));
    EXPECT_EQ(won.rfind("Level 5 · NORMAL  ", 0), 0u) << won;
    EXPECT_GT(won.size(), std::string("Level 5 · NORMAL  ").size()) << "the stars follow";
    EXPECT_EQ(LevelSummaryView::TitleOf(Summary("Tutorial", "", false)), "Tutorial");
}

}  // namespace
