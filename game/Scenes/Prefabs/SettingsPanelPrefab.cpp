// The panel's elements, top to bottom on the card.
#include "Scenes/Prefabs/SettingsPanelPrefab.h"

#include "Gameplay/UI/Screen/SettingsPanel.h"
#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Scenes::Prefabs {

namespace {
using Ui = UiElements;
using Gameplay::UI::Screen::SettingsPanel;
using Option = SettingsPanel::Option;

// Builds the settings panel as a separate canvas: a backdrop across the whole screen, a card
// centred on it, and one column of buttons on the card. Each button is recorded in a Parts struct
// as it is made, and the panel component receives the complete struct at the end. Heights on the
// card are measured from its top to the middle of an element.
const Engine::Color BACKDROP{0.0f, 0.0f, 0.0f, 0.6f};
const Engine::Color CARD{0.14f, 0.16f, 0.23f, 1.0f};
constexpr glm::vec2 CARD_SIZE{900.0f, 1400.0f};
constexpr glm::vec2 TOGGLE_SIZE{720.0f, 130.0f};
constexpr int TITLE_FONT_SIZE = 96;
constexpr float TITLE_Y = 120.0f;
constexpr float FIRST_TOGGLE_Y = 280.0f;
// Rows are 130 high, so this leaves 20 between two of them.
constexpr float TOGGLE_SPACING = 150.0f;
// A fixed height, not derived from the rows above. With four toggles the speed row's middle is at
// 1030 and its lower edge at 1095; a fifth toggle would push that edge to 1245 and into this
// button.
constexpr float BACK_Y = 1250.0f;

struct ToggleSpec {
    const char* Name;
    const char* Caption;
    Option Setting;
};
// One row per toggle, from top to bottom.
constexpr ToggleSpec TOGGLES[] = {
    {SettingsPanelPrefab::SOUND_TOGGLE, "SOUND", Option::SOUND_EFFECTS},
    {SettingsPanelPrefab::MUSIC_TOGGLE, "MUSIC", Option::MUSIC},
    {SettingsPanelPrefab::VIBRATION_TOGGLE, "VIBRATION", Option::VIBRATION},
    {SettingsPanelPrefab::PALETTE_TOGGLE, "COLOUR-BLIND", Option::COLOR_BLIND_PALETTE},
};

}  // namespace

SettingsPanel& SettingsPanelPrefab::Build(Engine::GameObject& parent) {
    Engine::GameObject& root = Engine::GameObject::Create(PANEL, &parent);
    root.AddComponent<Engine::Canvas>().SetSortOrder(CANVAS_SORT_ORDER);
    // Created before the card, so it lies under it and the card's buttons get their touches first.
    Ui::AddImage(root, "Backdrop", Ui::StretchLayout(), BACKDROP, Engine::ImageShape::Rect).SetTouchTarget(true);
    Engine::GameObject& card =
        Ui::AddImage(root, "Card", Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, CARD_SIZE), CARD)
            .GetGameObject();
    Ui::AddText(card, "Title", Ui::FromTopCentre(TITLE_Y, {CARD_SIZE.x, 140.0f}), "SETTINGS", TITLE_FONT_SIZE);

    SettingsPanel::Parts parts;
    // The loop runs over the component's slots, so TOGGLES must have at least as many rows as
    // Parts has toggles.
    for (size_t i = 0; i < parts.Toggles.size(); ++i) {
        const ToggleSpec& spec = TOGGLES[i];
        const float y = FIRST_TOGGLE_Y + TOGGLE_SPACING * static_cast<float>(i);
        parts.Toggles[i] = {
            spec.Setting, spec.Caption,
            Ui::AddButton(card, spec.Name, Ui::FromTopCentre(y, TOGGLE_SIZE), spec.Caption, Ui::BUTTON_GREEN)};
    }
    // Continues the toggles' column: with four of them, 280 + 150 * 4 = 880, and the speed row
    // follows at 1030.
    const float difficultyY = FIRST_TOGGLE_Y + TOGGLE_SPACING * static_cast<float>(parts.Toggles.size());
    parts.DifficultyButton = Ui::AddButton(card, SettingsPanelPrefab::DIFFICULTY_BUTTON,
                                           Ui::FromTopCentre(difficultyY, TOGGLE_SIZE), "DIFFICULTY", Ui::BUTTON_GREEN);
    const float speedY = difficultyY + TOGGLE_SPACING;
    parts.SpeedButton = Ui::AddButton(card, SettingsPanelPrefab::SPEED_BUTTON, Ui::FromTopCentre(speedY, TOGGLE_SIZE),
                                      "SPEED", Ui::BUTTON_GREEN);
    parts.BackButton =
        Ui::AddButton(card, BACK_BUTTON, Ui::FromTopCentre(BACK_Y, Ui::BUTTON_SIZE), "BACK", Ui::BUTTON_GREY);
    auto& panel = root.AddComponent<SettingsPanel>();
    panel.Init(parts);
    return panel;
}

}  // namespace Scenes::Prefabs
