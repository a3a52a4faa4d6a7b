// Builds the level select: title, coins, the grid of level buttons, status line and back button.
#include "Scenes/Prefabs/LevelSelectPrefab.h"

#include "Gameplay/UI/Screen/LevelSelectView.h"
#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace Scenes::Prefabs {

namespace {
using Gameplay::UI::Screen::LevelSelectView;
using Ui = UiElements;

constexpr size_t COLUMNS = 4;
constexpr float GRID_TOP = 430.0f;
constexpr float GRID_HEIGHT = 1000.0f;
// Caps the spacing when there are few rows: up to four rows keep 250 pixels, while five shrink to
// 1000 / 5 = 200 so that the grid still fits GRID_HEIGHT.
constexpr float MAX_SPACING = 250.0f;
constexpr float CELL_FILL = 0.88f;  // of the spacing

// Works out the cell's centre from its index, which counts from 0 and fills rows from the left. At
// a spacing of 250 the columns stand at -375, -125, 125 and 375 around the screen's centre line,
// and the first row at 430 + 125 = 555. A short last row stays left-aligned.
LevelSelectView::Cell AddCell(Engine::GameObject& root, size_t index, float spacing) {
    const size_t column = index % COLUMNS;
    const size_t row = index / COLUMNS;
    const float x = (static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * spacing;
    const float y = GRID_TOP + (static_cast<float>(row) + 0.5f) * spacing;
    const glm::vec2 size(spacing * CELL_FILL);
    const std::string name = LevelSelectPrefab::LevelButtonName(index + 1);
    LevelSelectView::Cell cell;
    cell.Button = Ui::AddButton(root, name.c_str(), Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {x, y}, size),
                                fmt::format("{0}", index + 1).c_str(), Ui::BUTTON_GREY);
    Engine::GameObject& button = cell.Button->GetGameObject();
    cell.Number = button.GetComponentInChildren<Engine::Text>();
    // The button's own label becomes the number: it moves to the upper part so that Detail has
    // room below it. A button without a Text child keeps its layout.
    if (cell.Number) {
        cell.Number->GetComponent<Engine::RectTransform>()->SetLayout(
            Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, size.y * 0.12f}, {size.x, size.y * 0.5f}));
        // Font sizes scale with the cell and drop the fraction: a 220 pixel button gives 79 here
        // and 35 for the detail.
        cell.Number->SetFontSize(static_cast<int>(size.y * 0.36f));
    }
    cell.Detail = Ui::AddText(
        button, "Detail", Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -size.y * 0.1f}, {size.x, size.y * 0.3f}),
        "", static_cast<int>(size.y * 0.16f));
    return cell;
}

void BuildLevelSelect(Engine::GameObject& root, size_t levelCount) {
    root.AddComponent<Engine::Canvas>();
    Ui::AddImage(root, "Background", Ui::StretchLayout(), Ui::MENU_BACKGROUND, Engine::ImageShape::Rect);
    Ui::AddText(root, "Title", Ui::FromTopCentre(170.0f, {900.0f, 180.0f}), "LEVELS", 120);
    LevelSelectView::Parts parts;
    parts.Coins = Ui::AddText(root, "Coins", Ui::FromTopCentre(310.0f, {900.0f, 80.0f}), "", 56, Ui::COIN_GOLD);
    // Rounds up, so 9 levels take 3 rows. The minimum of one row keeps the division below from
    // dividing by zero when there are no levels.
    const size_t rows = std::max<size_t>(1, (levelCount + COLUMNS - 1) / COLUMNS);
    const float spacing = std::min(MAX_SPACING, GRID_HEIGHT / static_cast<float>(rows));
    // Cells are stored in level order: entry i belongs to level i + 1.
    for (size_t i = 0; i < levelCount; ++i) parts.Cells.push_back(AddCell(root, i, spacing));
    parts.Status =
        Ui::AddText(root, LevelSelectPrefab::STATUS_TEXT, Ui::FromTopCentre(1500.0f, {1000.0f, 80.0f}), "", 44);
    parts.Back = Ui::AddButton(root, LevelSelectPrefab::BACK_BUTTON,
                               Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, Ui::BUTTON_SIZE), "BACK",
                               Ui::BUTTON_GREY);
    root.AddComponent<LevelSelectView>().Init(std::move(parts));
}
}  // namespace

std::string LevelSelectPrefab::LevelButtonName(size_t number) { return fmt::format("Level {0}", number); }

Engine::Prefab LevelSelectPrefab::Create(size_t levelCount) {
    // The count is captured by value, because the recipe can run after Create has returned.
    return {NAME, [levelCount](Engine::GameObject& root) { BuildLevelSelect(root, levelCount); }};
}

}  // namespace Scenes::Prefabs
