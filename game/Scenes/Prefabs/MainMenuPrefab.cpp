// Builds the start scene's menu: background, the title art, hint preview, the four buttons and the
// settings panel.
#include "Scenes/Prefabs/MainMenuPrefab.h"

#include "Gameplay/UI/Screen/MainMenuView.h"
#include "Scenes/Prefabs/SettingsPanelPrefab.h"
#include "Scenes/Prefabs/TitleArt.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Scenes::Prefabs {

namespace {
using Ui = UiElements;

// Assembles the menu on the root a prefab instance provides, from the backmost element to the
// frontmost. BuildMenu gathers the hints and the four buttons in MainMenuView::Parts, and passes
// them to the view once everything is in place. The title and hints are placed from the top of the
// screen, the buttons from the bottom.
constexpr float TITLE_CENTRE_Y = 290.0f;
constexpr float HINTS_TOP = 480.0f;
constexpr glm::vec2 HINTS_SIZE{1080.0f, 760.0f};

// Placed at -155 and 155, two of these cover -300 to -10 and 10 to 300, a 20-pixel gap between
// them. The height stays that of a full button.
constexpr glm::vec2 HALF_BUTTON_SIZE{290.0f, UiElements::BUTTON_SIZE.y};
constexpr int HALF_FONT_SIZE = 50;

// A button `x` pixels right of the screen's centre line, its bottom edge `fromBottom` pixels above
// the screen's.
Engine::Button& AddBottomButton(Engine::GameObject& root, const char* name, float x, float fromBottom, glm::vec2 size,
                                const char* label, Engine::Color color) {
    // The offset is negated because y grows downward: 300 on a 1920-high canvas puts the bottom
    // edge at 1620.
    Engine::Button& button =
        Ui::AddButton(root, name, Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {x, -fromBottom}, size), label, color);
    // Only buttons narrower than the standard one get the smaller font, so that their labels fit.
    if (size.x < Ui::BUTTON_SIZE.x)
        if (auto* text = button.GetGameObject().GetComponentInChildren<Engine::Text>())
            text->SetFontSize(HALF_FONT_SIZE);
    return button;
}

void BuildMenu(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    Ui::AddImage(root, "Background", Ui::StretchLayout(), Ui::MENU_BACKGROUND, Engine::ImageShape::Rect);
    TitleArt::Build(root, TITLE_CENTRE_Y);
    Gameplay::UI::Screen::MainMenuView::Parts parts;
    parts.Hints =
        TutorialHintsPrefab::Build(root, Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, HINTS_TOP}, HINTS_SIZE),
                                   TutorialHintsPrefab::Board::Drawn);
    parts.PlayButton =
        AddBottomButton(root, MainMenuPrefab::PLAY_BUTTON, 0.0f, 500.0f, Ui::BUTTON_SIZE, "PLAY", Ui::BUTTON_GREEN);
    parts.LevelSelectButton = AddBottomButton(root, MainMenuPrefab::LEVELS_BUTTON, -155.0f, 300.0f, HALF_BUTTON_SIZE,
                                              "LEVELS", Ui::BUTTON_GREY);
    parts.TutorialButton = AddBottomButton(root, MainMenuPrefab::TUTORIAL_BUTTON, 155.0f, 300.0f, HALF_BUTTON_SIZE,
                                           "TUTORIAL", Ui::BUTTON_GREY);
    parts.SettingsButton = AddBottomButton(root, MainMenuPrefab::SETTINGS_BUTTON, 0.0f, 100.0f, Ui::BUTTON_SIZE,
                                           "SETTINGS", Ui::BUTTON_GREY);
    // Built after the other elements so that it is drawn over them when open.
    SettingsPanelPrefab::Build(root);
    root.AddComponent<Gameplay::UI::Screen::MainMenuView>().Init(parts);
}

}  // namespace

// Hands over the recipe without running it; elements appear when the prefab is instantiated.
Engine::Prefab MainMenuPrefab::Create() { return {NAME, BuildMenu}; }

}  // namespace Scenes::Prefabs
