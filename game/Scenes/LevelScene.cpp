// Level scene recipe.
#include "Scenes/LevelScene.h"

#include "Gameplay/GameCamera/LevelCameras.h"
#include "Gameplay/GameProcess.h"
#include "Gameplay/GameTutorialProcess.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Gameplay/StarterGame.h"
#include "Gameplay/UI/Screen/SendShareControl.h"
#include "Gameplay/UI/Tutorial/KindTip.h"
#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"
#include "Scenes/MapSceneBuilder.h"
#include "Scenes/PersistentObjects.h"
#include "Scenes/Prefabs/GestureFeedbackPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Scenes/Prefabs/UiElements.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <algorithm>
#include <vector>

namespace Scenes {
namespace {

// Both drivers take the same parts and come back as a GameProcess, so the rest of Build wires them
// alike.
Gameplay::GameProcess& AddGameProcess(Engine::GameObject& game, LevelScene::Kind kind,
                                      Gameplay::Player::TouchInputHandler& input, const MapScene& map,
                                      const Gameplay::GameCamera::CameraController& cameras) {
    if (kind == LevelScene::Kind::Tutorial)
        return game.AddComponent<Gameplay::GameTutorialProcess>(input, *map.Map, *map.NodeOverlayParent, cameras);
    return game.AddComponent<Gameplay::GameProcess>(input, *map.Map, *map.NodeOverlayParent, cameras);
}

// The tutorial's hints point at this level's nodes, for the race the level gives the player.
void GuideTheTutorialHand(const Gameplay::UI::GameViewController& screens, Gameplay::Map::MapController& map,
                          Gameplay::GameProcess& gameProcess) {
    // Searches below the screens object and leaves quietly when the screens hold no hand.
    auto* guide = screens.GetGameObject().GetComponentInChildren<Gameplay::UI::Tutorial::TutorialHandGuide>();
    if (!guide) return;
    // The race is asked for at each call, not fixed while the scene is being built. The Ref tests
    // false once the driver is destroyed, so a guide that outlives it gets NONE instead of a
    // dangling reference.
    guide->Setup(map, [process = Engine::Ref<Gameplay::GameProcess>(gameProcess)] {
        return process ? process->PlayerRace() : Core::RaceType::NONE;
    });
}

// The tutorial's pause menu leads out of the lessons instead of to the level select: "Skip
// tutorial" takes the place of "Levels".
void OfferTheTutorialsSkip(Engine::GameObject& screens) {
    Engine::GameObject* levels =
        Prefabs::ScreensPrefab::FindElement(screens, Prefabs::ScreensPrefab::LEVEL_SELECT_BUTTON);
    // The new button becomes a sibling of "Levels", so a parent is needed as well as the button
    // itself.
    if (!levels || !levels->GetTransform().Parent()) return;
    // Anchors, pivot, position and size are all copied, so the new button covers the same
    // rectangle under the same parent and follows any change to the layout of "Levels".
    const auto& place = *levels->GetComponent<Engine::RectTransform>();
    Prefabs::TutorialHintsPrefab::AddSkipButton(
        levels->GetTransform().Parent()->GetGameObject(),
        {place.AnchorMin(), place.AnchorMax(), place.Pivot(), place.AnchoredPosition(), place.SizeDelta()});
    // The two buttons share one rectangle, so leaving this one active would put them on top of
    // each other.
    levels->SetActive(false);
}

// The share control under the pause button, a child of the counters so that it shows and hides
// with them; it sets the share for the race the level gives the player.
void AddTheShareControl(Engine::GameObject& screens, Gameplay::Map::MapController& map,
                        Gameplay::GameProcess& gameProcess) {
    using Gameplay::UI::Screen::SendShareControl;
    // Screens without the counters get no share control, and the level is built without it.
    Engine::GameObject* counters = Prefabs::ScreensPrefab::FindElement(screens, Prefabs::ScreensPrefab::UNITS_COUNTER);
    if (!counters) return;
    constexpr glm::vec2 SIZE{300.0f, 90.0f};
    Engine::Button& button = Prefabs::UiElements::AddButton(
        *counters, SendShareControl::NAME,
        Prefabs::UiElements::PointLayout({1.0f, 0.0f}, {1.0f, 0.0f}, {200.0f, 155.0f}, SIZE),
        SendShareControl::Label(Gameplay::Map::SendShare::HALF).c_str(), Prefabs::UiElements::BUTTON_GREY);
    constexpr int FONT_SIZE = 44;
    // Relies on AddButton giving the button a Text child, which is dereferenced untested. The same
    // label is handed to the control below, so the font size set here belongs to the text the
    // control works with.
    Engine::Text& label = *button.GetGameObject().GetComponentInChildren<Engine::Text>();
    label.SetFontSize(FONT_SIZE);
    auto& control = button.GetGameObject().AddComponent<SendShareControl>();
    control.SetParts(button, label);
    // Looks the race up at each call, as the tutorial hand does, and answers NONE when the driver
    // is gone.
    control.Setup(map, [process = Engine::Ref<Gameplay::GameProcess>(gameProcess)] {
        return process ? process->PlayerRace() : Core::RaceType::NONE;
    });
}

// A level with kinds the player may not know yet tells them when it starts.
void TellTheNewKinds(Engine::GameObject& game, const GameContent& content, const LevelLayout& layout) {
    // Holds one entry per node, repeats included; picking out the kinds worth a tip is left to
    // TippedKinds.
    std::vector<Core::NodeType> kinds;
    for (const LevelLayout::Node& node : layout.Nodes) kinds.push_back(node.Type);
    // The component is added only when there is something to tell, so a level without such kinds
    // carries no KindTip at all.
    if (Gameplay::UI::Tutorial::KindTip::TippedKinds(kinds).empty()) return;
    game.AddComponent<Gameplay::UI::Tutorial::KindTip>(
        kinds, content.GameProcessConfig->MapSettings.NodeSettings.StatsConfig.Kinds);
}

// The races that own a node when the level starts, each once.
std::vector<Core::RaceType> StartOwners(const LevelLayout& layout) {
    // Owners keep the order in which they first appear: nodes owned by BLUE, NONE, RED and BLUE
    // give BLUE, RED. The linear search is cheap because the list can't grow longer than the
    // number of races.
    std::vector<Core::RaceType> owners;
    for (const auto& node : layout.Nodes)
        if (node.Owner != Core::RaceType::NONE && std::find(owners.begin(), owners.end(), node.Owner) == owners.end())
            owners.push_back(node.Owner);
    return owners;
}

}  // namespace

// Creates the objects first and then wires them, since the driver needs the input handler, the map
// and the cameras, and the later helpers need the driver and the screens. Keep a new step below
// whatever it takes as an argument.
void LevelScene::Build(const GameContent& content, const LevelLayout& layout, Kind kind) {
    PersistentObjects::Build(content);
    // Created before the map to keep its place among the roots, but filled only further down, once
    // the parts its components take exist.
    Engine::GameObject& game = Engine::GameObject::Create(GAME_OBJECT);
    const MapScene map = MapSceneBuilder::Build(layout);
    // Takes the main camera at its play pose, together with the end pose and the ground bounds
    // that the map recipe worked out.
    const auto cameras = Gameplay::GameCamera::LevelCameras::Build(*map.MainCamera, map.EndPose, map.Board);
    // The screens are made for the races that hold a node at the start, so the layout has to be
    // known here. The controller fetched next must be part of the prefab, as it is dereferenced
    // untested.
    Engine::GameObject& screensRoot =
        Engine::Instantiate(Prefabs::ScreensPrefab::Create({content.GameProcessConfig->Races, StartOwners(layout)}));
    auto& screens = *screensRoot.GetComponent<Gameplay::UI::GameViewController>();
    auto& input = Engine::GameObject::Create(INPUT_OBJECT).AddComponent<Gameplay::Player::TouchInputHandler>();

    game.AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    Gameplay::GameProcess& gameProcess = AddGameProcess(game, kind, input, map, cameras.Controller);
    // Built after the map recipe has put the node overlay container in this canvas; the later
    // place is what lets the feedback draw over the overlays.
    const auto feedback = Prefabs::GestureFeedbackPrefab::Build(map.InGameCanvas->GetGameObject());
    gameProcess.SetGestureFeedback(feedback.Drag, feedback.Refusals);
    AddTheShareControl(screensRoot, *map.Map, gameProcess);
    // Both steps change the screens of this scene only; an ordinary level keeps its "Levels"
    // button.
    if (kind == Kind::Tutorial) {
        GuideTheTutorialHand(screens, *map.Map, gameProcess);
        OfferTheTutorialsSkip(screensRoot);
    }
    TellTheNewKinds(game, content, layout);
    // Added last, so that it receives a driver and screens that are already wired.
    game.AddComponent<Gameplay::StarterGame>(gameProcess, screens);
}

}  // namespace Scenes
