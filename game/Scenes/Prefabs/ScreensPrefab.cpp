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
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Scenes::Prefabs {

namespace {
using namespace Gameplay::UI;
using Gameplay::Units::RaceType;
using Layout = Engine::RectTransform::Layout;

const Engine::Color WHITE{1.0f};
const Engine::Color DARK_TEXT{0.12f, 0.1f, 0.05f, 1.0f};
const Engine::Color PAUSE_SHADE{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color BUTTON_GREY{0.32f, 0.34f, 0.4f, 1.0f};
const Engine::Color BUTTON_GREEN{0.2f, 0.65f, 0.3f, 1.0f};
const Engine::Color BUTTON_RED{0.8f, 0.25f, 0.22f, 1.0f};
const Engine::Color COIN_GOLD{1.0f, 0.8f, 0.2f, 1.0f};
const Engine::Color HAND_COLOR{1.0f, 1.0f, 1.0f, 0.9f};

constexpr glm::vec2 BUTTON_SIZE{600.0f, 170.0f};
constexpr glm::vec2 COIN_SIZE{72.0f, 72.0f};
constexpr float SCREEN_MARGIN = 40.0f;

// Anchored at one point of the parent: `anchor` and `pivot` as fractions, offset in pixels.
Layout PointLayout(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
    return {anchor, anchor, pivot, offset, size};
}
// Covering the whole parent.
Layout StretchLayout() { return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f)}; }
// Centred `offset` pixels below the top-centre of the parent (above it when negative).
Layout FromTopCentre(float offset, glm::vec2 size) { return PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, offset}, size); }

Engine::GameObject& AddElement(Engine::GameObject& parent, const char* name, const Layout& layout) {
    Engine::GameObject& element = Engine::GameObject::Create(name, &parent);
    element.AddComponent<Engine::RectTransform>().SetLayout(layout);
    return element;
}

Engine::Image& AddImage(Engine::GameObject& parent, const char* name, const Layout& layout, Engine::Color color,
                        Engine::ImageShape shape = Engine::ImageShape::Rounded) {
    auto& image = AddElement(parent, name, layout).AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetShape(shape);
    return image;
}

Engine::Text& AddText(Engine::GameObject& parent, const char* name, const Layout& layout, const char* text,
                      int fontSize, Engine::Color color = WHITE) {
    auto& label = AddElement(parent, name, layout).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Engine::Button& AddButton(Engine::GameObject& parent, const char* name, const Layout& layout, const char* label,
                          Engine::Color color) {
    Engine::GameObject& object = AddImage(parent, name, layout, color).GetGameObject();
    AddText(object, "Label", StretchLayout(), label, 64);
    return object.AddComponent<Engine::Button>();
}

// --- tutorial hints ---

Engine::AnimationKey HandKey(float time, glm::vec2 offset, float scale) {
    return {time, glm::vec3(offset, 0.0f), glm::vec3(0.0f), glm::vec3(scale)};
}

// A looping clip of the hint's hand: pressed keys are drawn smaller.
Engine::AnimationClip HandClip(const char* trigger, std::vector<Engine::AnimationKey> keys) {
    Engine::AnimationClip clip;
    clip.name = trigger;
    clip.duration = ScreensPrefab::HINT_CLIP_DURATION;
    clip.loop = true;
    clip.tracks = {{"Hand", std::move(keys)}};
    return clip;
}

// Press on the left node, drag to its right neighbour, let go.
Engine::AnimationClip DragClip() {
    return HandClip(ConstPrm::Animation::UI_DRAG, {HandKey(0.0f, {-220, 0}, 1.0f), HandKey(0.3f, {-220, 0}, 0.8f),
                                                   HandKey(1.1f, {220, 0}, 0.8f), HandKey(1.4f, {220, 0}, 1.0f),
                                                   HandKey(1.6f, {-220, 0}, 1.0f)});
}

// Two quick taps on the same node.
Engine::AnimationClip UpgradeClip() {
    return HandClip(ConstPrm::Animation::UI_UPGRADE, {HandKey(0.0f, {0, 0}, 1.0f), HandKey(0.15f, {0, 0}, 0.75f),
                                                      HandKey(0.3f, {0, 0}, 1.0f), HandKey(0.45f, {0, 0}, 0.75f),
                                                      HandKey(0.6f, {0, 0}, 1.0f), HandKey(1.6f, {0, 0}, 1.0f)});
}

// Press, sweep over two more own nodes, release on the target.
Engine::AnimationClip GroupAttackClip() {
    return HandClip(ConstPrm::Animation::UI_GROUP_ATTACK,
                    {HandKey(0.0f, {-300, 0}, 0.8f), HandKey(0.5f, {-100, -120}, 0.8f), HandKey(1.0f, {100, 0}, 0.8f),
                     HandKey(1.3f, {300, -120}, 1.0f), HandKey(1.6f, {-300, 0}, 1.0f)});
}

Engine::Ref<Tutorial::TutorialView> AddHint(Engine::GameObject& hints, const char* name, Tutorial::TutorialType type,
                                            const char* caption, Engine::AnimationClip clip) {
    Engine::GameObject& hint = AddElement(hints, name, StretchLayout());
    AddText(hint, "Caption", FromTopCentre(260.0f, {960.0f, 140.0f}), caption, 52);
    AddImage(hint, "Hand", PointLayout({0.5f, 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}), HAND_COLOR,
             Engine::ImageShape::Circle);
    auto& animator = hint.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(clip));
    auto& view = hint.AddComponent<Tutorial::TutorialView>();
    view.Setup(animator, type);
    return view;
}

Screen::MenuScreen& BuildMenuScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = AddElement(root, ScreensPrefab::MENU_SCREEN, StretchLayout());
    Engine::GameObject& hints = AddElement(screen, "TutorialHints", StretchLayout());
    auto& controller = hints.AddComponent<Tutorial::TutorialController>();
    controller.SetViews({AddHint(hints, "DragHint", Tutorial::TutorialType::DRAG,
                                 "Drag from your node to a neighbour", DragClip()),
                         AddHint(hints, "UpgradeHint", Tutorial::TutorialType::UPGRADE,
                                 "Tap your node twice to upgrade it", UpgradeClip()),
                         AddHint(hints, "GroupAttackHint", Tutorial::TutorialType::GROUP_ATTACK,
                                 "Drag across your nodes, release on a target", GroupAttackClip())});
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
    Engine::GameObject& counters = AddElement(
        screen, "UnitsCounter", PointLayout({0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(SCREEN_MARGIN), {800.0f, 140.0f}));
    std::vector<Screen::RaceUnitsCounter::RaceCounter> entries;
    float x = 0.0f;
    for (const CounterBadge& badge : COUNTER_BADGES) {
        Engine::Image& back =
            AddImage(counters, badge.name, PointLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, BADGE_SIZE), badge.color);
        entries.push_back({badge.race, AddText(back.GetGameObject(), "Count", StretchLayout(), "0", 64)});
        x += BADGE_SPACING;
    }
    auto& counter = counters.AddComponent<Screen::RaceUnitsCounter>();
    counter.SetCounters(std::move(entries));
    return counter;
}

// Drawn under the pause button (an earlier sibling), so the button still takes the touch that
// resumes; every other touch lands on the panel and never reaches the map.
Engine::GameObject& BuildPauseBlockPanel(Engine::GameObject& screen) {
    Engine::Image& shade = AddImage(screen, ScreensPrefab::PAUSE_BLOCK_PANEL, StretchLayout(), PAUSE_SHADE,
                                    Engine::ImageShape::Rect);
    shade.SetTouchTarget(true);
    AddText(shade.GetGameObject(), "Label", PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 160.0f}),
            "PAUSED", 96);
    return shade.GetGameObject();
}

Screen::InGameScreen& BuildInGameScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = AddElement(root, ScreensPrefab::IN_GAME_SCREEN, StretchLayout());
    Screen::InGameScreen::Parts parts;
    parts.PauseBlockPanel = BuildPauseBlockPanel(screen);
    parts.UnitsCounter = BuildUnitsCounter(screen);
    parts.GamePause = AddButton(screen, ScreensPrefab::PAUSE_BUTTON,
                                PointLayout({1.0f, 0.0f}, {1.0f, 0.0f}, {-SCREEN_MARGIN, SCREEN_MARGIN}, {140.0f, 140.0f}),
                                "II", BUTTON_GREY);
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
void BuildReward(Engine::GameObject& continueButton) {
    Engine::GameObject& reward = Engine::GameObject::Create("Reward", &continueButton);
    Engine::Image& counterBack =
        AddImage(reward, ScreensPrefab::COIN_COUNTER, FromTopCentre(-1090.0f, {360.0f, 120.0f}), COIN_GOLD);
    Engine::GameObject& counterObject = counterBack.GetGameObject();
    counterObject.AddComponent<Engine::Rigidbody2D>();
    counterObject.AddComponent<Engine::BoxCollider2D>().SetSize({360.0f, 120.0f});
    auto& money = counterObject.AddComponent<TransferItems::MoneyCounter>();
    money.SetMoneyText(AddText(counterObject, "Amount", StretchLayout(), "0", 72, DARK_TEXT));

    Engine::GameObject& emitter =
        AddElement(reward, ScreensPrefab::COIN_EMITTER, FromTopCentre(-410.0f, COIN_SIZE));
    TransferItems::ItemTransferController::Parts parts;
    parts.Emitter = emitter.AddComponent<TransferItems::ItemEmitter>();
    parts.Receiver = money;
    parts.CoinPrefab = {"Coin", BuildCoin};
    reward.AddComponent<TransferItems::AccuracyResultView>().SetParts(parts);
}

Screen::WinScreen& BuildWinScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = AddElement(root, ScreensPrefab::WIN_SCREEN, StretchLayout());
    Engine::Button& continueButton =
        AddButton(screen, ScreensPrefab::CONTINUE_BUTTON,
                  PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, BUTTON_SIZE), "CONTINUE", BUTTON_GREEN);
    AddText(continueButton.GetGameObject(), "Title", FromTopCentre(-1310.0f, {900.0f, 200.0f}), "VICTORY!", 120);
    BuildReward(continueButton.GetGameObject());
    auto& win = screen.AddComponent<Screen::WinScreen>();
    win.SetContinueButton(continueButton);
    return win;
}

// --- lose screen ---

Screen::LoseScreen& BuildLoseScreen(Engine::GameObject& root) {
    Engine::GameObject& screen = AddElement(root, ScreensPrefab::LOSE_SCREEN, StretchLayout());
    Engine::GameObject& panel = AddElement(screen, "WithoutBackground", StretchLayout());
    AddText(panel, "Title", FromTopCentre(500.0f, {900.0f, 200.0f}), "DEFEAT", 120);
    Screen::LoseScreen::Parts parts;
    parts.WithoutBackgraund = panel;
    parts.RestartButton = AddButton(panel, ScreensPrefab::RESTART_BUTTON,
                                    PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -460.0f}, BUTTON_SIZE), "RESTART",
                                    BUTTON_RED);
    parts.MainMenuButton = AddButton(panel, ScreensPrefab::MAIN_MENU_BUTTON,
                                     PointLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, BUTTON_SIZE),
                                     "MAIN MENU", BUTTON_GREY);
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
