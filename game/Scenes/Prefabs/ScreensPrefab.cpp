// Builds the level's screens root: canvas, view controller, the four screens and their elements,
// and the settings panel the pause menu opens.
#include "Scenes/Prefabs/ScreensPrefab.h"

#include "Gameplay/UI/GameViewController.h"
#include "Gameplay/UI/Screen/InGameScreen.h"
#include "Gameplay/UI/Screen/LoseScreen.h"
#include "Gameplay/UI/Screen/MenuScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Gameplay/UI/Screen/SettingsPanel.h"
#include "Gameplay/UI/Screen/WinScreen.h"
#include "Gameplay/UI/TransferItems/AccuracyResultView.h"
#include "Gameplay/UI/TransferItems/ItemEmitter.h"
#include "Gameplay/UI/TransferItems/MoneyCounter.h"
#include "Gameplay/UI/TransferItems/MoveItem.h"
#include "Scenes/Prefabs/LevelSummaryPrefab.h"
#include "Scenes/Prefabs/SettingsPanelPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Scenes/Prefabs/UiElements.h"
#include "Services/Data/Player/RacePalette.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace Scenes::Prefabs {

namespace {
using namespace Gameplay::UI;
using Core::RaceType;
using Services::Data::GameSettings::RaceTable;
using Ui = UiElements;

// Builds a level's user interface as one object tree under a single canvas, from a prefab whose
// builder runs when the prefab is instantiated. Each screen is put together by its own function,
// which creates the elements first, collects references to them, and then adds the screen
// component and hands those references over. The settings panel is built before the screens
// because the in-game screen keeps a reference to it, and the view controller comes last because
// it needs the finished screens. Static lookups find elements in the built tree by object name.
const Engine::Color DARK_TEXT{0.12f, 0.1f, 0.05f, 1.0f};
const Engine::Color PAUSE_SHADE{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color BUTTON_RED{0.8f, 0.25f, 0.22f, 1.0f};

constexpr glm::vec2 COIN_SIZE{72.0f, 72.0f};
constexpr float SCREEN_MARGIN = 40.0f;

// The end screens keep the board's band free for the map's win or lose pose: the title and the
// summary above it, the buttons and the reward below it.
constexpr float END_TITLE_Y = 170.0f;
constexpr float END_BUTTONS_FROM_BOTTOM = 150.0f;
// The top edge of the win screen's continue button, measured from the top of a 1920-high canvas.
// For a button h tall it is 1920 - 150 - h = 1770 - h. Elements parented to that button subtract
// this value to turn a screen height into an offset from the button.
constexpr float END_BUTTONS_TOP = 1920.0f - END_BUTTONS_FROM_BOTTOM - UiElements::BUTTON_SIZE.y;
constexpr float REWARD_Y = 1490.0f;
// Two of these fit side by side: centred at -250 and 250 they span -485 to -15 and 15 to 485,
// which leaves 30 between them and stays inside the 1080-wide canvas.
constexpr glm::vec2 HALF_BUTTON_SIZE{470.0f, UiElements::BUTTON_SIZE.y};

Screen::MenuScreen& BuildMenuScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::MENU_SCREEN, Ui::StretchLayout());
    // The hints bring their own controller. The real board is already behind this screen, so
    // Board::Real leaves out the drawn tiles that the preview puts under each hand.
    auto& controller = TutorialHintsPrefab::Build(screen, Ui::StretchLayout(), TutorialHintsPrefab::Board::Real);
    auto& menu = screen.AddComponent<Screen::MenuScreen>();
    menu.SetTutorialController(controller);
    return menu;
}

// --- in-game screen ---

using RaceColours = std::array<Engine::Color, Core::RACE_SLOTS>;

// A race's counter colour in the palette the player chose.
Engine::Color ShownColor(const RaceTable::Race& race) {
    return Services::Data::Player::RacePalette::Shown(race.Type, race.CounterColor);
}

// The races' colours on the interface, by RaceType, as the counter badges show them; a race
// without a row in the table is grey.
RaceColours RaceColors(const RaceTable& table) {
    RaceColours colors{};
    // The default row's colour goes in first, so a race the table leaves out still has a defined
    // entry. If a race has two rows, the later one wins.
    colors.fill(RaceTable::Race{}.CounterColor);
    // The race type is used directly as an index, so a row's Type must be below RACE_SLOTS.
    for (const RaceTable::Race& race : table.Races) colors[static_cast<size_t>(race.Type)] = ShownColor(race);
    return colors;
}

// Three badges fit the row at their full width; more share its width between them.
constexpr float BADGE_SPACING = 280.0f;
// Taken off the spacing to get a badge's width, so it is the empty strip between two neighbours.
constexpr float BADGE_GAP = 40.0f;
constexpr float BADGE_HEIGHT = 120.0f;
// From the left margin the row ends at 40 + 840 = 880, and the pause button starts at 1080 - 40 -
// 140 = 900. Widening the row by more than 20 would put it under the button.
constexpr float COUNTERS_WIDTH = 840.0f;

// One badge per race of the level, in the order of the race table, named after the race.
Screen::RaceUnitsCounter& BuildUnitsCounter(Engine::GameObject& screen, const ScreensPrefab::Races& races) {
    Engine::GameObject& counters =
        Ui::AddElement(screen, ScreensPrefab::UNITS_COUNTER,
                       Ui::PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(SCREEN_MARGIN), {COUNTERS_WIDTH, 140.0f}));
    // Points into the caller's race table, which outlives this function; nothing keeps these
    // pointers after the badges are built.
    std::vector<const RaceTable::Race*> shown;
    // Walking the table rather than InLevel gives the table's order and one badge per row, even
    // when InLevel names a race twice. A race in InLevel that has no row gets no badge.
    for (const RaceTable::Race& race : races.Table.Races)
        if (std::find(races.InLevel.begin(), races.InLevel.end(), race.Type) != races.InLevel.end())
            shown.push_back(&race);
    // Three races give min(280, 840 / 3) = 280 and badges 240 wide; four give 210 and badges 170
    // wide. The max with 1 avoids a division by zero when no race is shown.
    const float spacing =
        std::min(BADGE_SPACING, COUNTERS_WIDTH / static_cast<float>(std::max<size_t>(shown.size(), 1)));
    const glm::vec2 badgeSize{spacing - BADGE_GAP, BADGE_HEIGHT};
    std::vector<Screen::RaceUnitsCounter::RaceCounter> entries;
    float x = 0.0f;
    for (const RaceTable::Race* race : shown) {
        Engine::Image& back = Ui::AddImage(counters, (race->Name + "Counter").c_str(),
                                           Ui::PointLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, badgeSize),
                                           ShownColor(*race));
        // The count is a child stretched over its badge, so it follows the badge's narrower width
        // when there are many races. The race type is stored with it so that the counter component
        // can tell which text belongs to which race.
        entries.push_back({race->Type, Ui::AddText(back.GetGameObject(), "Count", Ui::StretchLayout(), "0", 64)});
        x += spacing;
    }
    auto& counter = counters.AddComponent<Screen::RaceUnitsCounter>();
    counter.SetCounters(std::move(entries));
    return counter;
}

// The pause menu's buttons, a column on a card in the middle of the screen, the way back first.
struct PauseMenuEntry {
    const char* name;
    const char* label;
    // A pointer to a member of PauseMenu: it names the field that receives the built button, so
    // one loop can fill the whole struct from the table.
    Engine::Ref<Engine::Button> Screen::InGameScreen::PauseMenu::*slot;
};
// The order here is the order on the card from top to bottom, and the number of rows sets the
// card's height. A new entry needs a field in PauseMenu for its slot.
const PauseMenuEntry PAUSE_MENU[] = {
    {ScreensPrefab::RESUME_BUTTON, "RESUME", &Screen::InGameScreen::PauseMenu::Resume},
    {ScreensPrefab::PAUSE_RESTART_BUTTON, "RESTART", &Screen::InGameScreen::PauseMenu::Restart},
    {ScreensPrefab::LEVEL_SELECT_BUTTON, "LEVELS", &Screen::InGameScreen::PauseMenu::LevelSelect},
    {ScreensPrefab::SETTINGS_BUTTON, "SETTINGS", &Screen::InGameScreen::PauseMenu::Settings},
    {ScreensPrefab::PAUSE_MAIN_MENU_BUTTON, "MAIN MENU", &Screen::InGameScreen::PauseMenu::MainMenu},
};
const Engine::Color PAUSE_CARD{0.14f, 0.16f, 0.23f, 1.0f};
constexpr float PAUSE_CARD_WIDTH = 820.0f;
constexpr glm::vec2 PAUSE_BUTTON_SIZE{640.0f, 130.0f};
constexpr float PAUSE_BUTTON_GAP = 32.0f;  // between two buttons, so that no two touch
constexpr float PAUSE_TITLE_Y = 110.0f;    // from the card's top to the title's middle
// From the card's top to the middle of the button in row 0.
constexpr float PAUSE_FIRST_BUTTON_Y = 270.0f;
constexpr float PAUSE_CARD_PADDING = 60.0f;  // under the last button
constexpr int PAUSE_TITLE_FONT_SIZE = 96;

// A card centred on the screen, tall enough for a title and `buttons` buttons.
Engine::GameObject& AddPauseCard(Engine::GameObject& panel, const char* name, size_t buttons) {
    const float spacing = PAUSE_BUTTON_SIZE.y + PAUSE_BUTTON_GAP;
    // The last button's middle, plus half a button, plus the padding. Five buttons give 270 + 162
    // * 4 + 65 + 60 = 1043, three give 719. `buttons` must be at least 1, because the unsigned
    // subtraction would wrap round at 0.
    const float height = PAUSE_FIRST_BUTTON_Y + spacing * static_cast<float>(buttons - 1) + PAUSE_BUTTON_SIZE.y * 0.5f +
                         PAUSE_CARD_PADDING;
    return Ui::AddImage(panel, name,
                        Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {PAUSE_CARD_WIDTH, height}),
                        PAUSE_CARD)
        .GetGameObject();
}

// The place of a button by its row, counted from 0. It uses the same spacing as AddPauseCard, so
// the two must change together: rows 0, 1 and 2 have their middles at 270, 432 and 594.
Ui::Layout PauseButtonAt(size_t row) {
    const float spacing = PAUSE_BUTTON_SIZE.y + PAUSE_BUTTON_GAP;
    return Ui::FromTopCentre(PAUSE_FIRST_BUTTON_Y + spacing * static_cast<float>(row), PAUSE_BUTTON_SIZE);
}

// Lays out PAUSE_MENU from top to bottom and stores each button in `menu` through the entry's
// slot. The caller keeps the returned card separately, since the menu struct holds the buttons.
Engine::GameObject& BuildPauseMenuCard(Engine::GameObject& panel, Screen::InGameScreen::PauseMenu& menu) {
    Engine::GameObject& card = AddPauseCard(panel, ScreensPrefab::PAUSE_MENU_CARD, std::size(PAUSE_MENU));
    Ui::AddText(card, "Label", Ui::FromTopCentre(PAUSE_TITLE_Y, {PAUSE_CARD_WIDTH, 140.0f}), "PAUSED",
                PAUSE_TITLE_FONT_SIZE);
    size_t row = 0;
    for (const PauseMenuEntry& entry : PAUSE_MENU) {
        // The way back is recognised by its slot rather than its row, so reordering the table
        // keeps the green on RESUME.
        const bool isWayBack = entry.slot == &Screen::InGameScreen::PauseMenu::Resume;
        menu.*entry.slot = Ui::AddButton(card, entry.name, PauseButtonAt(row++), entry.label,
                                         isWayBack ? Ui::BUTTON_GREEN : Ui::BUTTON_GREY);
    }
    return card;
}

// The question before a way out of the battle: the title and the confirm label are the way's own,
// written when it is asked; STAY, the way back, comes first.
Screen::InGameScreen::LeaveQuestion BuildLeaveQuestion(Engine::GameObject& panel) {
    Screen::InGameScreen::LeaveQuestion question;
    // Sized for three rows although it has two buttons: the consequence line takes the place of
    // row 0, and STAY and the confirm button use rows 1 and 2.
    Engine::GameObject& card = AddPauseCard(panel, ScreensPrefab::LEAVE_QUESTION_CARD, 3);
    question.Card = card;
    question.Title = Ui::AddText(card, "Question", Ui::FromTopCentre(PAUSE_TITLE_Y, {PAUSE_CARD_WIDTH, 120.0f}), "",
                                 Ui::BUTTON_FONT_SIZE);
    Ui::AddText(card, "Consequence", Ui::FromTopCentre(PAUSE_FIRST_BUTTON_Y - 10.0f, {PAUSE_CARD_WIDTH, 90.0f}),
                "This battle will be lost.", 48, {0.8f, 0.82f, 0.88f, 1.0f});
    question.Stay = Ui::AddButton(card, ScreensPrefab::STAY_BUTTON, PauseButtonAt(1), "STAY", Ui::BUTTON_GREEN);
    question.Confirm = Ui::AddButton(card, ScreensPrefab::CONFIRM_LEAVE_BUTTON, PauseButtonAt(2), "", BUTTON_RED);
    return question;
}

// Drawn under the pause button (an earlier sibling), so the button still takes the touch that
// resumes; every other touch lands on the panel and never reaches the map.
Engine::GameObject& BuildPauseBlockPanel(Engine::GameObject& screen, Screen::InGameScreen::Parts& parts) {
    Engine::Image& shade = Ui::AddImage(screen, ScreensPrefab::PAUSE_BLOCK_PANEL, Ui::StretchLayout(), PAUSE_SHADE,
                                        Engine::ImageShape::Rect);
    // The shade has to be a touch target itself, or touches beside the cards would pass through to
    // what lies below.
    shade.SetTouchTarget(true);
    Engine::GameObject& panel = shade.GetGameObject();
    // Both cards are built in the centre of the same panel, the question after the menu. They
    // overlap, so they are meant to be shown one at a time.
    parts.MenuCard = BuildPauseMenuCard(panel, parts.Menu);
    parts.Question = BuildLeaveQuestion(panel);
    return panel;
}

// Fills a Parts struct while it creates the elements, and passes it to the component at the end.
// The order of creation matters, because later siblings are drawn above earlier ones.
Screen::InGameScreen& BuildInGameScreen(Engine::GameObject& root, Screen::SettingsPanel& settings,
                                        const ScreensPrefab::Races& races) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::IN_GAME_SCREEN, Ui::StretchLayout());
    Screen::InGameScreen::Parts parts;
    parts.Settings = settings;
    // Has to come before the pause button is added, or the shade would cover the button and take
    // its touches. The call also writes the two cards and their buttons into `parts`.
    parts.PauseBlockPanel = BuildPauseBlockPanel(screen, parts);
    parts.UnitsCounter = BuildUnitsCounter(screen, races);
    // The labels are stacked under the counters: the counter row ends at 40 + 140 = 180, this
    // label runs from 195 to 265, and the clock from 265 to 321.
    parts.LevelLabel =
        Ui::AddText(screen, ScreensPrefab::LEVEL_LABEL,
                    Ui::PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {SCREEN_MARGIN, 195.0f}, {600.0f, 70.0f}), "", 48);
    parts.LevelLabel->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    parts.ClockLabel =
        Ui::AddText(screen, ScreensPrefab::CLOCK_LABEL,
                    Ui::PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {SCREEN_MARGIN, 265.0f}, {700.0f, 56.0f}), "", 36);
    parts.ClockLabel->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    parts.GamePause =
        Ui::AddButton(screen, ScreensPrefab::PAUSE_BUTTON,
                      Ui::PointLayout({1.0f, 0.0f}, {1.0f, 0.0f}, {-SCREEN_MARGIN, SCREEN_MARGIN}, {140.0f, 140.0f}),
                      "II", Ui::BUTTON_GREY);
    auto& inGame = screen.AddComponent<Screen::InGameScreen>();
    inGame.SetParts(parts);
    return inGame;
}

// --- win screen ---

void BuildCoin(Engine::GameObject& coin) {
    // The builder of one coin, handed to the reward transfer as a prefab so that coins can be
    // created when they are needed.
    coin.AddComponent<Engine::RectTransform>().SetSizeDelta(COIN_SIZE);
    auto& image = coin.AddComponent<Engine::Image>();
    image.SetShape(Engine::ImageShape::Circle);
    image.SetColor(Ui::COIN_GOLD);
    coin.AddComponent<Engine::BoxCollider2D>();
    coin.AddComponent<TransferItems::MoveItem>();
}

// The reward line sits above the continue button: "+50 COINS" and the coin counter with the
// player's total; coins scatter from the middle of the board and fly down to the counter.
// Positions are measured from the top of the continue button.
TransferItems::ItemTransferController& BuildReward(Engine::GameObject& continueButton) {
    Engine::GameObject& reward = Engine::GameObject::Create("Reward", &continueButton);
    // A screen height turned into an offset from the button's top: with a button h tall, 1490 -
    // (1770 - h) = h - 280, which is negative, and so above the button, for h under 280.
    const float rewardY = REWARD_Y - END_BUTTONS_TOP;
    const std::string gain = fmt::format("+{0} COINS", Screen::WinScreen::LEVEL_REWARD);
    Ui::AddText(reward, ScreensPrefab::REWARD_LABEL,
                Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {-210.0f, rewardY}, {420.0f, 100.0f}), gain.c_str(), 60,
                Ui::COIN_GOLD);
    // The label spans -420 to 0 about the centre line and this badge 30 to 390, so the two stay 30
    // apart on one line.
    Engine::Image& counterBack =
        Ui::AddImage(reward, ScreensPrefab::COIN_COUNTER,
                     Ui::PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {210.0f, rewardY}, {360.0f, 110.0f}), Ui::COIN_GOLD);
    Engine::GameObject& counterObject = counterBack.GetGameObject();
    counterObject.AddComponent<Engine::Rigidbody2D>();
    // The collider is 10 taller than the drawn badge, 120 against 110, so changing the badge's
    // size means changing this one too.
    counterObject.AddComponent<Engine::BoxCollider2D>().SetSize({360.0f, 120.0f});
    auto& money = counterObject.AddComponent<TransferItems::MoneyCounter>();
    money.SetMoneyText(Ui::AddText(counterObject, "Amount", Ui::StretchLayout(), "0", 72, DARK_TEXT));

    // The emitter's middle is at 1000 on the 1920-high canvas, 490 above the reward line, so the
    // coins travel downwards.
    Engine::GameObject& emitter =
        Ui::AddElement(reward, ScreensPrefab::COIN_EMITTER, Ui::FromTopCentre(1000.0f - END_BUTTONS_TOP, COIN_SIZE));
    TransferItems::ItemTransferController::Parts parts;
    parts.Emitter = emitter.AddComponent<TransferItems::ItemEmitter>();
    parts.Receiver = money;
    parts.CoinPrefab = {"Coin", BuildCoin};
    auto& transfer = reward.AddComponent<TransferItems::AccuracyResultView>();
    transfer.SetParts(parts);
    return transfer;
}

// The title, the summary and the reward are children of the continue button, so they move with it.
// The button hangs from the bottom edge, and each child subtracts END_BUTTONS_TOP to land on its
// intended height; the title comes out at 170 from the top of a 1920-high canvas.
Screen::WinScreen& BuildWinScreen(Engine::GameObject& root, const RaceColours& raceColors) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::WIN_SCREEN, Ui::StretchLayout());
    Engine::Button& continueButton =
        Ui::AddButton(screen, ScreensPrefab::CONTINUE_BUTTON,
                      Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -END_BUTTONS_FROM_BOTTOM}, Ui::BUTTON_SIZE),
                      "CONTINUE", Ui::BUTTON_GREEN);
    Ui::AddText(continueButton.GetGameObject(), "Title",
                Ui::FromTopCentre(END_TITLE_Y - END_BUTTONS_TOP, {900.0f, 200.0f}), "VICTORY!", 120);
    LevelSummaryPrefab::Build(continueButton.GetGameObject(), END_BUTTONS_TOP, raceColors);
    TransferItems::ItemTransferController& reward = BuildReward(continueButton.GetGameObject());
    auto& win = screen.AddComponent<Screen::WinScreen>();
    win.SetContinueButton(continueButton);
    win.SetRewardTransfer(reward);
    return win;
}

// --- lose screen ---

Screen::LoseScreen& BuildLoseScreen(Engine::GameObject& root, const RaceColours& raceColors) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::LOSE_SCREEN, Ui::StretchLayout());
    Engine::GameObject& panel = Ui::AddElement(screen, "WithoutBackground", Ui::StretchLayout());
    Ui::AddText(panel, "Title", Ui::FromTopCentre(END_TITLE_Y, {900.0f, 200.0f}), "DEFEAT", 120);
    // The panel starts at the top of the screen, so its top is passed as 0, where the win screen
    // passes its button's top.
    LevelSummaryPrefab::Build(panel, 0.0f, raceColors);
    Screen::LoseScreen::Parts parts;
    parts.WithoutBackgraund = panel;
    const auto bottomButton = [](float x) {
        return Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {x, -END_BUTTONS_FROM_BOTTOM}, HALF_BUTTON_SIZE);
    };
    parts.RestartButton =
        Ui::AddButton(panel, ScreensPrefab::RESTART_BUTTON, bottomButton(-250.0f), "RESTART", BUTTON_RED);
    parts.MainMenuButton =
        Ui::AddButton(panel, ScreensPrefab::MAIN_MENU_BUTTON, bottomButton(250.0f), "MAIN MENU", Ui::BUTTON_GREY);
    auto& lose = screen.AddComponent<Screen::LoseScreen>();
    lose.SetParts(parts);
    return lose;
}

// Creates the settings panel first, for the in-game screen's reference. The panel has a canvas of
// its own with sort order 50 against 10 here, so being an earlier child does not put it under the
// screens. The end screens share one set of race colours, worked out here in the palette chosen at
// that moment.
void BuildScreens(Engine::GameObject& root, const ScreensPrefab::Races& races) {
    root.AddComponent<Engine::Canvas>().SetSortOrder(ScreensPrefab::CANVAS_SORT_ORDER);
    GameViewController::Screens screens;
    Screen::SettingsPanel& settings = SettingsPanelPrefab::Build(root);
    const RaceColours raceColors = RaceColors(races.Table);
    screens.MenuScreen = BuildMenuScreen(root);
    screens.InGameScreen = BuildInGameScreen(root, settings, races);
    screens.WinScreen = BuildWinScreen(root, raceColors);
    screens.LoseScreen = BuildLoseScreen(root, raceColors);
    root.AddComponent<GameViewController>().SetScreens(screens);
}
}  // namespace

Engine::Prefab ScreensPrefab::Create(Races races) {
    // The closure owns the races, so the prefab can be instantiated after the caller's data is
    // gone, and more than once, since the builder only reads them.
    return {NAME, [races = std::move(races)](Engine::GameObject& root) { BuildScreens(root, races); }};
}

// Searches depth first, testing an object before its children and finishing one child's subtree
// before the next. Names such as "Title" occur on the settings card and on both end screens, so
// look those up from the screen in question rather than from the root.
Engine::GameObject* ScreensPrefab::FindElement(Engine::GameObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children())
        if (Engine::GameObject* found = FindElement(*child, name)) return found;
    return nullptr;
}

// Null means either that no element has the name or that the first one found carries no Button; a
// later element with the same name is not tried.
Engine::Button* ScreensPrefab::FindButton(Engine::GameObject& root, const std::string& name) {
    Engine::GameObject* element = FindElement(root, name);
    return element ? element->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace Scenes::Prefabs
