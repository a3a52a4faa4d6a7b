// Setting the game up in the page, and its frames.
#include "BrowserGame.h"

#include "BackNavigation.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/GameProcess.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Map/MapNode.h"
#include "Scenes/GameScenes.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Data/Player/ProgressNotice.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Services/Replay/ReplayError.h"
#include "Services/Replay/ReplayFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/JsonPrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <iostream>

namespace {

std::string SceneList(const Engine::SceneManager& scenes) {
    std::string list;
    for (const std::string& name : scenes.Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// What Escape, a hidden tab and a page that loses the player's attention all do.
void PauseUnlessPaused() {
    if (!Engine::Time::IsPaused())
        Services::Events::EventBus<Services::Events::PressPauseEvent>::RaiseRegistrationInfo({});
}

}  // namespace

// A replay plays on preferences of its own in memory: watching one never changes the progress.
BrowserGame::BrowserGame() : _replayFile(Engine::BrowserPage::HandedOverFile()) {
    _world.GetLogger().SetEcho(true);  // a page's log is the console (the page sorts lines by level)
    if (_replayFile) {
        _world.SetPrefs(std::make_unique<Engine::MemoryPrefsStore>());
        return;
    }
    auto store = std::make_unique<Engine::JsonPrefsStore>(_storage);
    // The player sees it on the notice banner, not only the console, when progress is not kept.
    if (const auto refused = store->SaveProblem()) Services::Data::Player::ProgressNotice::NotSaved(*refused);
    store->SavesRefused.Add(this,
                            [](const std::string& reason) { Services::Data::Player::ProgressNotice::NotSaved(reason); });
    _tabs.emplace(_storage, *store);
    _world.SetPrefs(std::move(store));
}

// Each step takes a frame of its own, so the page stays responsive while the game sets up.
const std::vector<BrowserGame::StartStep>& BrowserGame::StartSteps() {
    static const std::vector<StartStep> steps{
        [](BrowserGame& game) { game._content = Scenes::GameContent::Load(ASSETS_DIRECTORY); },
        [](BrowserGame& game) { game.PrepareScenes(std::move(game._content)); },
        [](BrowserGame& game) { game.OpenCanvas(); },
        [](BrowserGame& game) { game.OpenFont(); },
        [](BrowserGame& game) { game.FollowThePage(); },
        [](BrowserGame& game) { game.OpenFirstScene(); },
    };
    return steps;
}

// The sound's clips are made one a frame once the browser lets the page sound (see PlayFrame).
void BrowserGame::FollowThePage() {
    _world.GetAudio().SetDeviceLoadingGradually(&_sound);
    Engine::BrowserPage::TakeOverBack();
    _page.OnVisibilityChange([this](bool hidden) { PauseWhenHidden(hidden); });
    _world.Scenes().SceneLoaded.Add(this, &BrowserGame::OnSceneLoaded);
    _window->BeginFrames();
}

// A plain page registers the game's scenes; ?trace and ?player=auto make a scene run instead.
void BrowserGame::PrepareScenes(std::shared_ptr<const Scenes::GameContent> content) {
    if (_replayFile) {
        Scenes::GameScenes::Register(_world.Scenes(), std::move(content));
        return;
    }
    const std::optional<std::string> player = Engine::BrowserPage::QueryParameter("player");
    if (player && *player != "auto" && *player != "idle")
        Engine::Debug::LogError("?player={0}: no such player; use auto or idle; you play", *player);
    const bool traced = Engine::BrowserPage::QueryParameter("trace").has_value();
    if (!traced && player != "auto") {
        Scenes::GameScenes::Register(_world.Scenes(), std::move(content));
        return;
    }
    if (traced) _trace.emplace(std::cout);
    _scenario.emplace();
    _scenario->Content = std::move(content);
    _scenario->Player = player == "auto" ? Simulation::ScenarioPlayer::AUTO : Simulation::ScenarioPlayer::IDLE;
    _noActions.emplace(std::vector<Simulation::ScenarioAction>{});
    _noActions->SetTrace(_trace ? &*_trace : nullptr);
}

// The SDL window is the page's canvas; Escape and the window losing focus pause, the arrow keys,
// Enter and Space work the menus, as on the desktop
// (the page also takes the focus away while it asks for a phone held sideways to be turned).
void BrowserGame::OpenCanvas() {
    _window = std::make_unique<Engine::SdlWindow>(_world);
    _window->UseHaptics(_vibration);
    _window->SetKeyHandler([this](const std::string& key) {
        if (_replay) _replay->Viewer.OnKey(key);
        else if (key == "Escape") Services::Events::EventBus<Services::Events::PressPauseEvent>::RaiseRegistrationInfo({});
        else if (Engine::UiSystem* ui = Engine::UiSystem::Find()) ui->TakeKey(key);
    });
    _window->SetFocusLostHandler([this] {
        if (!_replay) PauseUnlessPaused();
    });
    Engine::Debug::Log("hexclash in the browser: canvas at device pixel ratio {0}",
                       Engine::BrowserPage::DevicePixelRatio());
}

// The interface's font, a step of its own: FreeType reads the whole face.
void BrowserGame::OpenFont() {
    _painter = std::make_unique<Engine::SdlUiPainter>(FONT_FILE);
    _window->SceneRenderer().SetOverlayPainter(_painter.get());
}

BrowserGame::~BrowserGame() {
    _world.Scenes().SceneLoaded.RemoveAllOf(this);
    _sceneRun.reset();
    _world.GetAudio().SetDevice(nullptr);
    if (!_window) return;
    _window->EndFrames();
    _window->SceneRenderer().SetOverlayPainter(nullptr);
}

std::string BrowserGame::ChosenScene() {
    const std::optional<std::string> scene = Engine::BrowserPage::QueryParameter("scene");
    if (!scene) return Scenes::GameScenes::BOOT;
    if (_world.Scenes().IsRegistered(*scene)) return *scene;
    Engine::Debug::LogError("?scene={0}: no such scene; the scenes are {1}; starting from {2}", *scene,
                            SceneList(_world.Scenes()), Scenes::GameScenes::BOOT);
    return Scenes::GameScenes::BOOT;
}

// A traced or autoplayed page plays through a scene run, which registers the scenes itself; it
// is made after the window has attached its haptics, so that its haptics trace takes the pulses.
// The page's World keeps its generator's default seed, and the autoplayer's own draws start from
// the same fixed seed.
void BrowserGame::OpenFirstScene() {
    if (_replayFile) return OpenReplay();
    constexpr uint32_t PAGE_SEED = 0;
    if (_scenario) _sceneRun.emplace(*_scenario, PAGE_SEED, *_noActions, _trace ? &*_trace : nullptr);
    const std::string sceneName = ChosenScene();
    if (!_sceneRun) {
        _world.Scenes().LoadScene(sceneName);
        return;
    }
    _scenario->SceneName = sceneName;
    _sceneRun->Start();
}

bool BrowserGame::PlayFrame() {
    if (_startStep < StartSteps().size()) return TakeStartStep();
    if (!_window->PumpEvents()) return false;
    _tabs->Follow();
    TakeBackPresses();
    _window->PlayFrame();
    if (_sound.IsRunning()) _world.GetAudio().LoadNextSound();  // the browser plays nothing before
    _sound.Pump();
    if (_sceneRun) _sceneRun->AfterFrame();
    if (!_sceneToReport.empty()) ReportFirstFrame();
    if (_touchPointsDue) TraceTouchPoints();
    return true;
}

// The replay's scene, seed and settings, its touches fed frame by frame by the viewer at the
// replay's own time step (Space pauses, 1, 2 and 4 set the speed); the player's touches are not
// the game's while it plays. A file that is no replay of this game is refused on the splash.
void BrowserGame::OpenReplay() {
    Services::Replay::ReplayPlayer player(Services::Replay::ReplayFile::Parse(_replayFile->Bytes, _replayFile->Name));
    const Services::Replay::Replay& replay = player.Played();
    if (!_world.Scenes().IsRegistered(replay.Scene))
        throw Services::Replay::ReplayError(_replayFile->Name + ": scene " + replay.Scene +
                                            " is not a scene of this game");
    _replayFile.reset();
    Services::Replay::ReplayPlayer::SeedRun(replay.Seed);
    player.ApplySettings();
    _world.Scenes().LoadScene(replay.Scene);
    Engine::Debug::Log("replay of {0}: {1} frames, {2:.1f} s (seed {3}); Space pauses, 1, 2 and 4 set the speed",
                       replay.Scene, replay.Frames, static_cast<double>(replay.Frames) * replay.Dt, replay.Seed);
    _replay = std::make_unique<WatchedReplay>(_world, std::move(player));
    _window->SetPointerInput(false);
    _window->SetFrameStep([this](float) { _replay->Viewer.Frame(); });
}

BrowserGame::WatchedReplay::WatchedReplay(Engine::World& world, Services::Replay::ReplayPlayer played)
    : Player(std::move(played)), Viewer(world, Player, std::cout, "reload the page without ?replay=") {}

// A step that fails ends the game with one error line, which the page shows.
bool BrowserGame::TakeStartStep() {
    try {
        StartSteps()[_startStep++](*this);
        return true;
    } catch (const Services::Replay::ReplayError& error) {
        std::cerr << "Warning: the replay cannot be played: " << error.what() << '\n';
        Engine::BrowserPage::ShowFailure(std::string("This replay cannot be played: ") + error.what() + ".");
        return false;
    } catch (const std::exception& error) {
        std::cerr << "Error: hexclash cannot start: " << error.what() << '\n';
        return false;
    }
}

// Back goes back a screen; from the title screen the page goes back too.
void BrowserGame::TakeBackPresses() {
    for (int press = Engine::BrowserPage::TakeBackPresses(); press > 0; --press) {
        if (!_replay && BackNavigation::GoBack()) {
            Engine::BrowserPage::KeepBackEntry();
            continue;
        }
        Engine::BrowserPage::LeaveBack();
        return;
    }
}

void BrowserGame::ReportFirstFrame() {
    Engine::BrowserPage::ShowGame();
    Engine::Debug::Log("First frame of {0} drawn {1:.0f} ms after the page began loading", _sceneToReport,
                       Engine::BrowserPage::MillisecondsSinceLoadStart());
    _sceneToReport.clear();
    _touchPointsDue = _trace.has_value();
}

// Where a finger goes to touch the scene's nodes and buttons, as the game lays them out now; a
// level waits until it has started and knows the player's race.
void BrowserGame::TraceTouchPoints() {
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::Scene* scene = _world.Scenes().ActiveScene();
    if (!scene) return;
    auto point = [](glm::vec2 at) {
        return nlohmann::ordered_json{{"x", Simulation::TraceWriter::Distance(at.x)},
                                      {"y", Simulation::TraceWriter::Distance(at.y)}};
    };
    nlohmann::ordered_json player = nullptr;
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    for (const auto& root : scene->Roots()) {
        if (const auto* level = root->GetComponentInChildren<Gameplay::GameProcess>()) {
            if (level->PlayerRace() == Core::RaceType::NONE) return;
            player = Core::NameOf(level->PlayerRace());
        }
        const auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>();
        if (map && camera && nodes.empty())
            for (const Gameplay::Map::MapNode* node : map->Nodes())
                nodes.push_back(point(glm::vec2(camera->WorldToScreenPoint(node->MyPosition()))));
        for (const char* name : {"play", "pause", "continue", "restart", "mainmenu"})
            for (const std::string& objectName : Simulation::ActionPlayer::ButtonObjectNames(name)) {
                const Engine::Button* button = Scenes::Prefabs::ScreensPrefab::FindButton(*root, objectName);
                if (!button || !button->ScreenRect()) continue;
                buttons[name] = point(button->ScreenRect()->Center());
                break;
            }
    }
    _touchPointsDue = false;
    _trace->Write("touchPoints", {{"scene", scene->Name()},
                                  {"player", std::move(player)},
                                  {"nodes", std::move(nodes)},
                                  {"buttons", std::move(buttons)}});
}

void BrowserGame::OnSceneLoaded(const std::string& name) { _sceneToReport = name; }

// The animation frames stop with a hidden tab; a level left running would jump on when the
// player comes back, so it is paused the moment the tab goes, as Escape pauses it, and the sound
// and music hold until the tab is shown again.
void BrowserGame::PauseWhenHidden(bool hidden) {
    _sound.Hold(hidden);
    if (hidden && !_replay) PauseUnlessPaused();
}
