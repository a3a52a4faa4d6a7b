#pragma once
// The records carried by the event bus. Each is a plain record whose fields start at zero, false
// or empty; the raiser makes a fresh one for every raise and fills it in before raising.
#include "Core/LevelReport.h"
#include "Core/RaceType.h"
#include "Core/SendRefusal.h"
#include "Core/TutorialType.h"
#include "Core/UpgradeRefusal.h"
#include "Services/Events/VibrationType.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Services::Events {

// Level flow.
struct StartInitGameEvent {};
struct GameInitCompleteEvent {
    std::string SceneName;
};
struct StartGameEvent {};
struct GameCompletedEvent {};
struct GameLoseEvent {};
// How the level went, for the win and lose screens' summary; raised just before
// GameCompletedEvent or GameLoseEvent.
struct LevelSummaryEvent {
    std::string SceneName;
    std::string Title;  // "Level 5", "Tutorial"
    bool IsWin = false;
    bool IsCampaignComplete = false;  // the last level of the list was won
    int32_t Stars = 0;                // of a win, 1..3
    float ParTime = 0.0f;
    std::string Difficulty;  // "NORMAL"; empty for a level without an opponent
    Core::LevelReport Report;
    // The ghost: the best win of the level before this run (the player's share in percent, once a
    // game second) and its time; empty and 0 when the level was never won.
    std::vector<int> BestCurve;
    float BestTime = 0.0f;
};

// Screen buttons.
struct PressContinueEvent {};
struct PressRestartEvent {};
struct PressMainMenuEvent {};
struct PressPauseEvent {};
struct PressLevelSelectEvent {};   // the level select screen, from the pause menu or the main menu
struct PressSettingsEvent {};      // the settings panel, over the screen that asked
struct PressSkipTutorialEvent {};  // the tutorial's pause menu: leave the lessons for the levels

// Scene flow: a scene asked for could not be loaded; the player stays where they are.
struct SceneLoadFailedEvent {
    std::string SceneName;
};

// Declared for a pause feature and a money observer; nothing raises them yet.
struct ChangeGamePauseEvent {
    bool IsPaused = false;
};
struct SaveMoneyEvent {
    int32_t CurrentSum = 0;
    int32_t AddedSum = 0;
};

// Tutorial.
struct ShowTutorialEvent {};
struct HideTutorialEvent {};
struct ChangeTutorialStageEvent {
    Core::TutorialType TutorType = Core::TutorialType::NONE;
};
// The lesson's gesture was made but did not do what it teaches; the lesson waits for another try.
struct TutorialStepFailedEvent {
    Core::TutorialType TutorType = Core::TutorialType::NONE;
};

// Map, combat and upgrades.
struct ChangeUnitsNumberEvent {
    Core::RaceType Type = Core::RaceType::NONE;
    int32_t Amount = 0;  // total units of the nodes that race owns
};
struct NodeAttackedEvent {
    glm::vec3 Position{0.0f};
};
struct NodeUpgradeStartEvent {
    Core::RaceType RaceType = Core::RaceType::NONE;
    glm::vec3 Position{0.0f};
};
struct NodeUpgradeCompleteEvent {
    Core::RaceType RaceType = Core::RaceType::NONE;
    glm::vec3 Position{0.0f};
};
struct SwordCollisionEvent {
    glm::vec3 Position{0.0f};
};
// A send or upgrade the player asked for and the map did not allow (too few units, cooling down,
// no path): the refused-gesture feedback hears it. The reasons are the map's own decision; the
// one that does not apply stays NONE.
struct GestureRefusedEvent {
    int NodeIndex = -1;    // the sender, or the node to upgrade
    int TargetIndex = -1;  // a send's target; -1 for an upgrade
    Core::SendRefusal SendReason = Core::SendRefusal::NONE;
    Core::UpgradeRefusal UpgradeReason = Core::UpgradeRefusal::NONE;
};

// Haptics.
struct PlayVibroEvent {
    VibrationType Type = VibrationType::SELECTION;
};

// A message the notice banner shows for a few seconds.
struct ShowNoticeEvent {
    std::string Message;
};

}  // namespace Services::Events
