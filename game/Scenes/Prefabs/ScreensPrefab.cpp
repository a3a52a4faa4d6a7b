// Builds the level's screens root: canvas, view controller, the four screens and their elements.
#include "Scenes/Prefabs/ScreensPrefab.h"

#include "Gameplay/UI/GameViewController.h"
#include "Gameplay/UI/Screen/InGameScreen.h"
#include "Gameplay/UI/Screen/LoseScreen.h"
#include "Gameplay/UI/Screen/MenuScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Gameplay/UI/Screen/WinScreen.h"
#include "Gameplay/UI/TransferItems/AccuracyResultView.h"
#include "Gameplay/UI/TransferItems/ItemEmitter.h"
#include "Gameplay/UI/TransferItems/MoneyCounter.h"
#include "Gameplay/UI/TransferItems/MoveItem.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Scenes::Prefabs {

namespace {
using namespace Gameplay::UI;
using Gameplay::Units::RaceType;
using Ui = UiElements;

const Engine::Color DARK_TEXT{0.12f, 0.1f, 0.05f, 1.0f};
const Engine::Color PAUSE_SHADE{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color BUTTON_RED{0.8f, 0.25f, 0.22f, 1.0f};
const Engine::Color COIN_GOLD{1.0f, 0.8f, 0.2f, 1.0f};

constexpr glm::vec2 COIN_SIZE{72.0f, 72.0f};
constexpr float SCREEN_MARGIN = 40.0f;

Screen::MenuScreen& BuildMenuScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::MENU_SCREEN, Ui::StretchLayout());
    auto& controller = TutorialHintsPrefab::Build(screen, Ui::StretchLayout());
    auto& menu = screen.AddComponent<Screen::MenuScreen>();
    menu.SetTutorialController(controller);
    return menu;
}

// --- in-game screen ---

struct CounterBadge {
    RaceType race;
    const char* name;
    Engine::Color color;
};
const CounterBadge COUNTER_BADGES[] = {
    {RaceType::BLUE, "BlueCounter", {0.2f, 0.45f, 0.95f, 1.0f}},
    {RaceType::NEUTRAL, "NeutralCounter", {0.55f, 0.55f, 0.58f, 1.0f}},
    {RaceType::RED, "RedCounter", {0.9f, 0.25f, 0.2f, 1.0f}},
};
constexpr glm::vec2 BADGE_SIZE{240.0f, 120.0f};
constexpr float BADGE_SPACING = 280.0f;

Screen::RaceUnitsCounter& BuildUnitsCounter(Engine::GameObject& screen) {
    Engine::GameObject& counters =
        Ui::AddElement(screen, "UnitsCounter",
                       Ui::PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(SCREEN_MARGIN), {800.0f, 140.0f}));
    std::vector<Screen::RaceUnitsCounter::RaceCounter> entries;
    float x = 0.0f;
    for (const CounterBadge& badge : COUNTER_BADGES) {
        Engine::Image& back = Ui::AddImage(
            counters, badge.name, Ui::PointLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, BADGE_SIZE), badge.color);
        entries.push_back({badge.race, Ui::AddText(back.GetGameObject(), "Count", Ui::StretchLayout(), "0", 64)});
        x += BADGE_SPACING;
    }
    auto& counter = counters.AddComponent<Screen::RaceUnitsCounter>();
    counter.SetCounters(std::move(entries));
    return counter;
}

// Drawn under the pause button (an earlier sibling), so the button still takes the touch that
// resumes; every other touch lands on the panel and never reaches the map.
Engine::GameObject& BuildPauseBlockPanel(Engine::GameObject& screen) {
    Engine::Image& shade = Ui::AddImage(screen, ScreensPrefab::PAUSE_BLOCK_PANEL, Ui::StretchLayout(), PAUSE_SHADE,
                                        Engine::ImageShape::Rect);
    shade.SetTouchTarget(true);
    Ui::AddText(shade.GetGameObject(), "Label",
                Ui::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 160.0f}), "PAUSED", 96);
    return shade.GetGameObject();
}

Screen::InGameScreen& BuildInGameScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::IN_GAME_SCREEN, Ui::StretchLayout());
    Screen::InGameScreen::Parts parts;
    parts.PauseBlockPanel = BuildPauseBlockPanel(screen);
    parts.UnitsCounter = BuildUnitsCounter(screen);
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
    coin.AddComponent<Engine::RectTransform>().SetSizeDelta(COIN_SIZE);
    auto& image = coin.AddComponent<Engine::Image>();
    image.SetShape(Engine::ImageShape::Circle);
    image.SetColor(COIN_GOLD);
    coin.AddComponent<Engine::BoxCollider2D>();
    coin.AddComponent<TransferItems::MoveItem>();
}

// The coin counter sits above the continue button; coins scatter from below the title and fly up
// to it. Positions are measured from the top of the continue button.
TransferItems::ItemTransferController& BuildReward(Engine::GameObject& continueButton) {
    Engine::GameObject& reward = Engine::GameObject::Create("Reward", &continueButton);
    Engine::Image& counterBack =
        Ui::AddImage(reward, ScreensPrefab::COIN_COUNTER, Ui::FromTopCentre(-1090.0f, {360.0f, 120.0f}), COIN_GOLD);
    Engine::GameObject& counterObject = counterBack.GetGameObject();
    counterObject.AddComponent<Engine::Rigidbody2D>();
    counterObject.AddComponent<Engine::BoxCollider2D>().SetSize({360.0f, 120.0f});
    auto& money = counterObject.AddComponent<TransferItems::MoneyCounter>();
    money.SetMoneyText(Ui::AddText(counterObject, "Amount", Ui::StretchLayout(), "0", 72, DARK_TEXT));

    Engine::GameObject& emitter =
        Ui::AddElement(reward, ScreensPrefab::COIN_EMITTER, Ui::FromTopCentre(-410.0f, COIN_SIZE));
    TransferItems::ItemTransferController::Parts parts;
    parts.Emitter = emitter.AddComponent<TransferItems::ItemEmitter>();
    parts.Receiver = money;
    parts.CoinPrefab = {"Coin", BuildCoin};
    auto& transfer = reward.AddComponent<TransferItems::AccuracyResultView>();
    transfer.SetParts(parts);
    return transfer;
}

Screen::WinScreen& BuildWinScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::WIN_SCREEN, Ui::StretchLayout());
    Engine::Button& continueButton = Ui::AddButton(
        screen, ScreensPrefab::CONTINUE_BUTTON,
        Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, Ui::BUTTON_SIZE), "CONTINUE", Ui::BUTTON_GREEN);
    Ui::AddText(continueButton.GetGameObject(), "Title", Ui::FromTopCentre(-1310.0f, {900.0f, 200.0f}), "VICTORY!",
                120);
    TransferItems::ItemTransferController& reward = BuildReward(continueButton.GetGameObject());
    auto& win = screen.AddComponent<Screen::WinScreen>();
    win.SetContinueButton(continueButton);
    win.SetRewardTransfer(reward);
    return win;
}

// --- lose screen ---

Screen::LoseScreen& BuildLoseScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = Ui::AddElement(root, ScreensPrefab::LOSE_SCREEN, Ui::StretchLayout());
    Engine::GameObject& panel = Ui::AddElement(screen, "WithoutBackground", Ui::StretchLayout());
    Ui::AddText(panel, "Title", Ui::FromTopCentre(500.0f, {900.0f, 200.0f}), "DEFEAT", 120);
    Screen::LoseScreen::Parts parts;
    parts.WithoutBackgraund = panel;
    parts.RestartButton = Ui::AddButton(panel, ScreensPrefab::RESTART_BUTTON,
                                        Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -460.0f}, Ui::BUTTON_SIZE),
                                        "RESTART", BUTTON_RED);
    parts.MainMenuButton = Ui::AddButton(panel, ScreensPrefab::MAIN_MENU_BUTTON,
                                         Ui::PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, Ui::BUTTON_SIZE),
                                         "MAIN MENU", Ui::BUTTON_GREY);
    auto& lose = screen.AddComponent<Screen::LoseScreen>();
    lose.SetParts(parts);
    return lose;
}

void BuildScreens(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>().SetSortOrder(ScreensPrefab::CANVAS_SORT_ORDER);
    GameViewController::Screens screens;
    screens.MenuScreen = BuildMenuScreen(root);
    screens.InGameScreen = BuildInGameScreen(root);
    screens.WinScreen = BuildWinScreen(root);
    screens.LoseScreen = BuildLoseScreen(root);
    root.AddComponent<GameViewController>().SetScreens(screens);
}
} // namespace

Engine::Prefab ScreensPrefab::Create() { return {NAME, BuildScreens}; }

Engine::GameObject* ScreensPrefab::FindElement(Engine::GameObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children())
        if (Engine::GameObject* found = FindElement(*child, name)) return found;
    return nullptr;
}

Engine::Button* ScreensPrefab::FindButton(Engine::GameObject& root, const std::string& name) {
    Engine::GameObject* element = FindElement(root, name);
    return element ? element->GetComponent<Engine::Button>() : nullptr;
}

} // namespace Scenes::Prefabs
