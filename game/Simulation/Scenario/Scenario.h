#pragma once
// A scenario: what it is played on, the fixed time step, how long it runs and the requests and
// touches made at set times. It is what `hexclash sim` plays headless; ScenarioLoader reads it
// from JSON and checks every field.
//
// It plays either a bare map (MapScenario) or the game's own scenes (SceneScenario); what the two
// share is the clock and the actions. The runner plays each kind its own way.
#include "Core/RaceType.h"
#include "Gameplay/Map/SendShare.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/Difficulty.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"
#include "Services/Data/Profiles/PlayerProfile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Simulation {

// IMapController::TryMoveUnitsToNode(From, To), by node index.
struct SendAction {
    int From = 0;
    int To = 0;
};

// IMapController::TryUpgradeNode(Node, Race), by node index.
struct UpgradeAction {
    int Node = 0;
    Core::RaceType Race = Core::RaceType::NONE;
};

// MapController::SetSendShare(Race, Share): every later send of the race takes that share.
struct ShareAction {
    Core::RaceType Race = Core::RaceType::NONE;
    Gameplay::Map::SendShare Share = Gameplay::Map::SendShare::HALF;
};

// A finger pressed on the first node's screen point, moved over each following node one frame
// apart and released on the last one frame after the last move; or, when cancelled, the touch is
// cancelled there instead of released, as the window does when it loses focus mid-drag; or, when
// held, the finger stays down on the last node (for a picture of the drag in progress: a later
// gesture would press a second time without a release).
struct DragAction {
    std::vector<int> Nodes;
    bool Cancelled = false;
    bool Held = false;
};

// A press on the node's screen point, released the next frame.
struct TapAction {
    int Node = 0;
};

// A tap on the named button of the screen shown, by one of ActionPlayer::PressNames.
struct PressAction {
    std::string Button;
};

struct ScenarioAction {
    // Runs at the start of the first frame whose application clock is at least T, before its
    // updates; touches queued then reach the game in the next frame. The application clock runs
    // on while the game is paused, so a scenario can pause and resume.
    double T = 0.0;
    std::variant<SendAction, UpgradeAction, ShareAction, DragAction, TapAction, PressAction> Request;
    std::string Path;  // where it stands in the file ("actions[3]"), for errors found while running

    // Drags, taps and presses are touches: they need a scene run, whose levels read touches.
    bool IsTouch() const {
        return !std::holds_alternative<SendAction>(Request) && !std::holds_alternative<UpgradeAction>(Request) &&
               !std::holds_alternative<ShareAction>(Request);
    }
};

// Who plays the player's race in a scene run: nobody but the scenario's own touches, or the
// autoplayer as well.
enum class ScenarioPlayer { IDLE, AUTO };

// A bare map: a layout with the settings and configuration given, the map updated by the run itself.
struct MapScenario {
    Scenes::LevelLayout Layout;
    Services::Data::GameSettings::LevelSettings Settings;
    Services::Data::GameSettings::GameProcessConfig Config;
};

// The game's own scenes: one level scene through its real level entry, or the whole application
// from its first scene, with the preference store of a data directory.
struct SceneScenario {
    std::string SceneName;                               // the scene opened first ("Boot" for the whole application)
    std::shared_ptr<const Scenes::GameContent> Content;  // what the game's scenes are built from
    bool Bot = true;                                     // whether the levels' bot plays
    ScenarioPlayer Player = ScenarioPlayer::IDLE;
    // How the autoplayer plays, when it does; its slips draw from a stream started from the run's seed.
    Services::Data::Profiles::PlayerProfile AutoProfile;
    // Ends the run at the end of the frame in which the first level is decided.
    bool StopWhenDecided = false;
    // The difficulty the levels are played at; without it, the one stored in the run's data.
    std::optional<Services::Data::GameSettings::Difficulty> Difficulty;
};

struct Scenario {
    static constexpr uint32_t DEFAULT_SEED = 1;
    static constexpr double DEFAULT_DT = 1.0 / 60.0;
    static constexpr double DEFAULT_DURATION = 60.0;
    // The time step and run length a run accepts: below a tenth of a millisecond a frame's time
    // is lost in the clocks' rounding, above a second the game no longer moves in steps it was
    // made for (a float clock stops advancing at a step of days), and a day of game time is
    // longer than any level lasts. Together they keep the frame count far inside its type.
    static constexpr double MIN_DT = 1e-4;
    static constexpr double MAX_DT = 1.0;
    static constexpr double MAX_DURATION = 86400.0;

    std::string Source;  // the file it came from, for messages and the summary
    std::variant<MapScenario, SceneScenario> PlayedOn;

    uint32_t Seed = DEFAULT_SEED;
    double Dt = DEFAULT_DT;               // game seconds per frame
    double Duration = DEFAULT_DURATION;   // seconds; the run goes on after a winner
    std::vector<ScenarioAction> Actions;  // by T; actions with equal T keep the file's order
};

}  // namespace Simulation
