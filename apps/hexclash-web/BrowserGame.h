#pragma once
// The game in a browser page: the same World, scenes and SDL window as the desktop program, with
// the page's pieces in place of the desktop's: the preferences in the browser's storage (one tab
// playing and saving at a time, OneTabPlaying), pulses on the vibration call, frames on the
// animation frame, a pause when the tab is hidden, and Back going back a screen (BackNavigation).
// Sound is the engine's mixer through Web Audio (BrowserAudio); the browser lets it start on the
// player's first touch, click or key, and the game plays silent until then (and in a browser
// without Web Audio).
//
// A page's thread may not stop for long: the game sets up one step a frame (its content, its
// scenes, the canvas, the font, the page's events, the first scene), and makes the sounds' clips
// one a frame once the browser lets the page sound, so no frame of the start holds the page for
// the whole set-up. The page's splash stays until the first scene is drawn.
//
// The page's address chooses what to play, for links and tests:
//   ?scene=NAME   the scene to open instead of "Boot" (a registered scene; another name is
//                 refused with one error line and the game boots as usual)
//   ?player=auto  the autoplayer plays the player's race, as in `hexclash sim --player auto`
//   ?replay=FILE  the replay the page's loader fetched (a file in the page's folder, or a data:
//                 URL, as a replay dropped on the page comes), watched as `hexclash play --replay`
//   ?trace        the game's trace as JSON Lines on the console, as `hexclash sim --trace -`,
//                 with one more line once a scene is drawn (a level: once it has started):
//                 "touchPoints", the player's race and where the scene's nodes (by node
//                 number) and buttons are on the logical 1080 x 1920 canvas, for a test to touch
// Every scene's first drawn frame is logged with the time since the page began loading.
#include "OneTabPlaying.h"
#include "Scenes/GameContent.h"
#include "Services/Replay/ReplayPlayer.h"
#include "Services/Replay/ReplayViewer.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/SceneRun.h"
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/web/BrowserAudio.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserVibration.h"
#include "engine/platform/web/LocalStorage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BrowserGame {
public:
    // Where the page's files sit in the browser's virtual file system (packed by the build).
    static constexpr const char* ASSETS_DIRECTORY = "/assets";
    static constexpr const char* FONT_FILE = "/fonts/DejaVuSans.ttf";

    // Only the preferences: the rest is set up by the first frames.
    BrowserGame();
    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // One animation frame: a step of the set-up, or the page's events, a step of the World,
    // drawing and the sound. False once the game cannot go on (broken assets, a canvas that cannot
    // be drawn on: said in an error line).
    bool PlayFrame();

private:
    using StartStep = void (*)(BrowserGame&);
    static const std::vector<StartStep>& StartSteps();
    bool TakeStartStep();
    void FollowThePage();
    void TakeBackPresses();
    void PrepareScenes(std::shared_ptr<const Scenes::GameContent> content);
    void OpenCanvas();
    void OpenFont();
    std::string ChosenScene();
    void OpenFirstScene();
    void OpenReplay();
    void OnSceneLoaded(const std::string& name);
    void PauseWhenHidden(bool hidden);
    void ReportFirstFrame();
    void TraceTouchPoints();

    Engine::LocalStorage _storage;  // before the World, whose preference store writes to it
    Engine::World _world;
    std::optional<OneTabPlaying> _tabs;  // made with the World's store
    Engine::BrowserPage _page;
    Engine::BrowserVibration _vibration;
    Engine::BrowserAudio _sound;  // the World's audio device; a traced page's sound trace takes its place
    std::shared_ptr<const Scenes::GameContent> _content;  // loaded, scenes not registered yet
    size_t _startStep = 0;
    std::unique_ptr<Engine::SdlWindow> _window;
    std::unique_ptr<Engine::SdlUiPainter> _painter;
    std::string _sceneToReport;  // loaded, first frame not drawn yet
    bool _touchPointsDue = false;

    // Only for ?trace and ?player=auto: the run of the game's scenes that traces and autoplays.
    std::optional<Simulation::TraceWriter> _trace;
    std::optional<Simulation::SceneScenario> _scenario;
    std::optional<Simulation::ActionPlayer> _noActions;
    std::optional<Simulation::SceneRun> _sceneRun;

    // Only for ?replay=: the file, then the replay being watched.
    struct WatchedReplay {
        WatchedReplay(Engine::World& world, Services::Replay::ReplayPlayer played);
        Services::Replay::ReplayPlayer Player;
        Services::Replay::ReplayViewer Viewer;
    };
    std::optional<Engine::BrowserPage::HandedFile> _replayFile;
    std::unique_ptr<WatchedReplay> _replay;
};
