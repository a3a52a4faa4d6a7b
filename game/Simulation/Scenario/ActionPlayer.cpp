// Scenario actions: requests through the map's IMapController face, as the bot makes them, and
// touches through the touch queue, as a player makes them.
#include "Simulation/Scenario/ActionPlayer.h"

#include "Gameplay/UI/Screen/SendShareControl.h"
#include "Scenes/Prefabs/LevelSelectPrefab.h"
#include "Scenes/Prefabs/MainMenuPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/SettingsPanelPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <variant>

namespace Simulation {
namespace {

using Scenes::Prefabs::MainMenuPrefab;
using Scenes::Prefabs::ScreensPrefab;
using Scenes::Prefabs::SettingsPanelPrefab;

// Carries out a scenario's timed actions. RunDue walks the list from `_next`, gives each due
// action to the Run overload for its type, then pumps the gestures. Sends, upgrades and shares
// call the map directly, while drags, taps and presses go through `_gestures`. A Run that returns
// false keeps its action in place and holds back those behind it; one that returns true is done
// with, even when a bad node index has set `_error`, which then stops the playback.
constexpr const char* LEVEL_PRESS = "level:";

struct PressButtons {
    const char* press;
    std::vector<const char*> objectNames;
};
// One press name can stand for buttons on several screens; ShownButton tries them in the order
// given here.
const std::vector<PressButtons>& PressTable() {
    static const std::vector<PressButtons> table{
        {"continue", {ScreensPrefab::CONTINUE_BUTTON}},
        {"restart", {ScreensPrefab::RESTART_BUTTON, ScreensPrefab::PAUSE_RESTART_BUTTON}},
        {"mainmenu", {ScreensPrefab::MAIN_MENU_BUTTON, ScreensPrefab::PAUSE_MAIN_MENU_BUTTON}},
        {"pause", {ScreensPrefab::PAUSE_BUTTON}},
        {"resume", {ScreensPrefab::RESUME_BUTTON}},
        {"confirm", {ScreensPrefab::CONFIRM_LEAVE_BUTTON}},
        {"stay", {ScreensPrefab::STAY_BUTTON}},
        {"levels", {ScreensPrefab::LEVEL_SELECT_BUTTON, MainMenuPrefab::LEVELS_BUTTON}},
        {"settings", {ScreensPrefab::SETTINGS_BUTTON, MainMenuPrefab::SETTINGS_BUTTON}},
        {"play", {MainMenuPrefab::PLAY_BUTTON}},
        {"sound", {SettingsPanelPrefab::SOUND_TOGGLE}},
        {"music", {SettingsPanelPrefab::MUSIC_TOGGLE}},
        {"vibration", {SettingsPanelPrefab::VIBRATION_TOGGLE}},
        {"difficulty", {SettingsPanelPrefab::DIFFICULTY_BUTTON}},
        {"palette", {SettingsPanelPrefab::PALETTE_TOGGLE}},
        {"speed", {SettingsPanelPrefab::SPEED_BUTTON}},
        {"back", {SettingsPanelPrefab::BACK_BUTTON, Scenes::Prefabs::LevelSelectPrefab::BACK_BUTTON}},
        {"skiptutorial", {Scenes::Prefabs::TutorialHintsPrefab::SKIP_TUTORIAL_BUTTON}},
        {"share", {Gameplay::UI::Screen::SendShareControl::NAME}},
    };
    return table;
}

// The level number of a "level:N" press, or 0.
size_t LevelOfPress(const std::string& press) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (press.rfind(LEVEL_PRESS, 0) != 0) return 0;
    const std::string digits = press.substr(std::string(LEVEL_PRESS).size());
    // Four digits at most keep stoul from overflowing. "level:12" gives 12; "level:", "level:12a"
    // and "level:12345" give 0, as does "level:0", so 0 can mean that the press names no level.
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    return static_cast<size_t>(std::stoul(digits));
}

// Whether a tap at the button's centre reaches it (no loading screen or panel above it).
bool IsUncovered(const Engine::Button& button) {
    const Engine::UiSystem* ui = Engine::UiSystem::Find();
    Engine::GameObject* target = ui ? ui->TouchTargetAt(button.ScreenRect()->Center()) : nullptr;
    // The touch may land on a child of the button, such as its label, so the owning button is
    // compared, not the touched object.
    return target && target->GetComponentInParent<Engine::Button>() == &button;
}

// A button of the active scene that a tap would click now, or null.
Engine::Button* ShownButtonNamed(const char* objectName) {
    Engine::Scene* scene = Engine::World::Current().Scenes().ActiveScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots()) {
        Engine::Button* button = ScreensPrefab::FindButton(*root, objectName);
        // The order matters: IsUncovered uses the button's rectangle, so that must be known to
        // exist first. A button that fails a test does not end the search; the next root is tried.
        if (button && button->AcceptsTouches() && button->ScreenRect() && IsUncovered(*button)) return button;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> ActionPlayer::PressNames() {
    std::vector<std::string> names;
    for (const PressButtons& entry : PressTable()) names.emplace_back(entry.press);
    // The level presses are not in the table, so their pattern is added by hand.
    names.push_back(std::string(LEVEL_PRESS) + "N");
    return names;
}

bool ActionPlayer::IsPressName(const std::string& press) { return !ButtonObjectNames(press).empty(); }

Engine::Button* ActionPlayer::ShownButton(const std::string& press) {
    // The first name with a button that can be tapped now wins, so a hidden namesake on another
    // screen does no harm.
    for (const std::string& objectName : ButtonObjectNames(press))
        if (Engine::Button* button = ShownButtonNamed(objectName.c_str())) return button;
    return nullptr;
}

std::vector<std::string> ActionPlayer::ButtonObjectNames(const std::string& press) {
    // A level number is turned into a name without checking that such a level exists. Zero falls
    // through to the table, matches nothing there and ends as an empty list, which IsPressName
    // reads as unknown.
    if (const size_t level = LevelOfPress(press)) return {Scenes::Prefabs::LevelSelectPrefab::LevelButtonName(level)};
    for (const PressButtons& entry : PressTable())
        if (press == entry.press) return {entry.objectNames.begin(), entry.objectNames.end()};
    return {};
}

void ActionPlayer::RunDue(double now) {
    // Kept for the Run overloads, which get only the request but need the time for their gestures.
    _now = now;
    // The tolerance lets an action run in its frame when rounding has left the clock a hair below
    // T. Everything due runs in this one call, in list order.
    while (!_error && _next < _actions.size() && _actions[_next].T <= now + CLOCK_TOLERANCE) {
        // Set before the visit, because Node builds its error message from the path of the running
        // action.
        _running = &_actions[_next];
        // False means there is no map yet; the same action is tried again on the next call, so the
        // order is kept.
        if (!std::visit([this](const auto& request) { return Run(request); }, _running->Request)) break;
        ++_next;
    }
    // Comes after the actions, so a gesture queued just now is already there to be pumped in this
    // frame.
    _gestures.Pump(now);
}

bool ActionPlayer::Run(const SendAction& send) {
    // This test has to come first, since Node reads the map without checking it.
    if (!_map) return false;
    Gameplay::Map::MapNode* from = Node(send.From, ".send[0]");
    Gameplay::Map::MapNode* to = Node(send.To, ".send[1]");
    // Both nodes are looked up before this test, so if both indices are bad the error names the
    // second.
    if (!from || !to) return true;
    // Counts requests made, not requests granted: the outcome of the call is not looked at.
    ++_sendRequests;
    Gameplay::Map::IMapController& map = *_map;
    map.TryMoveUnitsToNode(*from, *to);
    return true;
}

bool ActionPlayer::Run(const UpgradeAction& upgrade) {
    if (!_map) return false;
    Gameplay::Map::MapNode* node = Node(upgrade.Node, ".upgrade[0]");
    if (!node) return true;
    ++_upgradeRequests;
    Gameplay::Map::IMapController& map = *_map;
    // The race is the one named in the action, not taken from the node's owner.
    map.TryUpgradeNode(node, upgrade.Race);
    return true;
}

bool ActionPlayer::Run(const ShareAction& share) {
    if (!_map) return false;
    _map->SetSendShare(share.Race, share.Share);
    return true;
}

bool ActionPlayer::Run(const DragAction& drag) {
    if (!_map) return false;
    // All points are gathered before the drag is queued, so a bad index in the middle leaves no
    // half-made gesture.
    std::vector<glm::vec3> points;
    for (size_t i = 0; i < drag.Nodes.size(); ++i) {
        Gameplay::Map::MapNode* node = Node(drag.Nodes[i], fmt::format(".drag[{0}]", i));
        if (!node) return true;
        points.push_back(node->MyPosition());
    }
    // Held is tested first and so wins over Cancelled when both are set.
    const Engine::TouchPhase ending = drag.Held        ? Engine::TouchPhase::Stationary
                                      : drag.Cancelled ? Engine::TouchPhase::Canceled
                                                       : Engine::TouchPhase::Ended;
    _gestures.Drag(points, _now, ending);
    return true;
}

bool ActionPlayer::Run(const TapAction& tap) {
    if (!_map) return false;
    if (Gameplay::Map::MapNode* node = Node(tap.Node, ".tap")) _gestures.Tap(node->MyPosition(), _now);
    return true;
}

// A press is looked up when it comes due; a button that is not shown then, or lies under the
// loading screen, is a miss, traced and skipped, as a player's tap beside a button would be.
bool ActionPlayer::Run(const PressAction& press) {
    // Needs no map, unlike the other actions, so a press also works in a menu and never holds up
    // the list.
    Engine::Button* button = ShownButton(press.Button);
    if (button) _gestures.TapScreen(button->ScreenRect()->Center(), _now);
    // Written for hits and misses alike; `shown` tells them apart.
    if (_trace) _trace->Write("press", {{"button", press.Button}, {"shown", button != nullptr}});
    return true;
}

Gameplay::Map::MapNode* ActionPlayer::Node(int index, const std::string& where) {
    const auto& nodes = _map->Nodes();
    if (index >= 0 && static_cast<size_t>(index) < nodes.size()) return nodes[static_cast<size_t>(index)];
    // For the third node of a drag, `where` is ".drag[2]", added to the action's own path. Setting
    // the error also keeps RunDue from starting another action.
    _error = fmt::format("{0}{1}: node {2} is out of range (the map of {3} has {4} nodes)", _running->Path, where,
                         index, Engine::World::Current().Scenes().ActiveSceneName(), nodes.size());
    return nullptr;
}

}  // namespace Simulation
