// The play command: load the game's content, register its scenes, open the chosen one, then hand
// the World to the window's frame loop or step it headless and write the picture.
#include "PlayCommand.h"

#include "AssetsOption.h"
#include "ExitStatus.h"
#include "FontOption.h"
#include "NumberCheck.h"
#include "OutputError.h"
#include "OutputFile.h"
#include "OutputTargets.h"
#include "ReplayOption.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Gameplay/Units/UnitDrawing.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/Player/PlayerDifficulty.h"
#include "Services/Data/Player/ProgressStore.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Services/Replay/ReplayViewer.h"
#include "Util/NameSuggestion.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PrefsStoreError.h"
#include "engine/render/LogicalScreen.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace {

// A problem the player fixes on the command line or in the environment; exits with `status`.
struct PlayError : std::runtime_error {
    // Carries the exit status with the message, so the place that finds the problem chooses the
    // status and Run needs one handler for all of them.
    PlayError(int exitStatus, const std::string& message) : std::runtime_error(message), status(exitStatus) {}
    int status;
};

// The window's sound device, attached to the World's sound while the window plays; a window
// without an audio device plays silent.
class SoundOfTheWindow {
public:
    // The body runs after the members are built, so the audio system is handed a finished device.
    explicit SoundOfTheWindow(Engine::AudioSystem& audio) : _audio(audio) { _audio.SetDevice(&_device); }
    // A destructor's body runs before its members are destroyed, so the audio system lets go of
    // the device while it still exists.
    ~SoundOfTheWindow() { _audio.SetDevice(nullptr); }
    // A copy would own a second device, and its destructor would detach the first one from the
    // World.
    SoundOfTheWindow(const SoundOfTheWindow&) = delete;
    SoundOfTheWindow& operator=(const SoundOfTheWindow&) = delete;

private:
    Engine::AudioSystem& _audio;
    Engine::SdlAudio _device;
};

constexpr int MAX_SIDE = 8192;
// The limit in this text is written by hand and has to change together with MAX_SIDE.
const std::string SIZE_RULE = "must be WIDTHxHEIGHT, each a whole number from 1 to 8192";

// "1600x900" as (1600, 900); anything else, or a side out of range, as none.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char separator = 0;
    std::istringstream in(text);
    // For "1600x900" this reads 1600, then 'x', then 900, and finds the end of the text. "1600x"
    // fails in the reading, as does a number too large for an int, and "1600x900px" is refused
    // because the 'p' is left over.
    if (!(in >> width >> separator >> height) || separator != 'x' || in.peek() != EOF) return std::nullopt;
    // A minus sign or a zero reads as a valid int, so "0x900" and "-5x900" get as far as this and
    // are refused here.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return std::pair{width, height};
}

// Puts the separator before each name but the first, so A and B give "A, B" and no names give an
// empty string.
std::string SceneList(const Engine::SceneManager& scenes) {
    std::string list;
    for (const std::string& name : scenes.Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

PlayCommand::PlayCommand(CLI::App& app) {
    _command = app.add_subcommand("play", "Play the game in a window, or write a screenshot without one");
    _command->add_option("--scene", _sceneName, "Scene to start from (default: Boot, the game's first scene)");
    _command->add_option("--data-dir", _dataDirectory, "Directory for the preferences and the log");
    _command->add_option("--font", _fontFile, "TrueType font for the interface (default: DejaVu Sans)");
    _command->add_option("--assets", _assets, "Assets folder to play instead of the game's own")
        ->check(CLI::ExistingDirectory);
    _command
        ->add_option("--frames", _frames,
                     "Frames to run: headless before the --screenshot, or in the window, which then closes "
                     "and reports its frame rate")
        ->check(NumberCheck::AtLeast(0));
    auto* screenshot = _command->add_option("--screenshot", _screenshotFile, "PNG file to write after --frames");
    screenshot->needs("--frames");
    _command->add_option("--size", _size, "Window or screenshot size in pixels, WIDTHxHEIGHT (e.g. 1600x900)")
        ->check([](const std::string& text) { return ParseSize(text) ? std::string() : SIZE_RULE; });
    ReplayOption::AddToPlay(*_command, _recordFile, _replayFile);
}

std::pair<int, int> PlayCommand::Size(int defaultWidth, int defaultHeight) const {
    if (!_size) return {defaultWidth, defaultHeight};
    // Dereferenced without a test because the check on --size has already refused text that
    // ParseSize cannot read.
    return *ParseSize(*_size);
}

int PlayCommand::Run(bool verbose) const {
    try {
        CheckOutputs();
        FontOption::Check(_fontFile);
        if (_replayFile) return PlayReplay();
        Engine::World world;
        world.GetLogger().SetEcho(verbose);
        UsePreferences(world);
        Scenes::GameScenes::Register(world.Scenes(), AssetsOption::Load(_assets));
        CheckScene(world.Scenes());
        std::optional<Services::Replay::ReplayRecorder> recorder;
        if (_recordFile) {
            ReplayOption::CheckRecordable(_sceneName);
            Services::Replay::Replay heading;
            heading.Scene = _sceneName;
            heading.Seed = std::random_device()();
            heading.Dt = ReplayOption::WINDOW_FRAME_TIME;
            heading.Difficulty = Services::Data::Player::PlayerDifficulty::Stored();
            Services::Replay::ReplayPlayer::SeedRun(heading.Seed);
            recorder.emplace(world, heading);
        }
        // The picture is drawn after the level loads, with no renderer attached before it: its
        // figures are asked for, or the level would stand on the rules alone and show none.
        if (IsScreenshotRun()) Gameplay::Units::UnitDrawing::Require();
        world.Scenes().LoadScene(_sceneName);
        const int status =
            IsScreenshotRun() ? WriteScreenshot(world) : PlayInWindow(world, nullptr, recorder ? &*recorder : nullptr);
        if (recorder) {
            ReplayOption::Save(*_recordFile, recorder->Finish());
            std::cout << "kept the replay of " << _sceneName << " in " << *_recordFile << '\n';
        }
        return status;
    } catch (const PlayError& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return error.status;
    } catch (const FontOption::Error& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return error.status;
    } catch (const OutputTargets::Refusal& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const OutputError& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    } catch (const Services::Replay::ReplayError& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const Simulation::ScenarioError& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const AssetsOption::Error& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const Services::Data::ConfigError& error) {
        std::cerr << "hexclash play: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    }
}

// Before anything is opened: the picture may not replace the player's files or the font.
void PlayCommand::CheckOutputs() const {
    if (!IsScreenshotRun() && !_recordFile) return;
    OutputTargets targets;
    targets.KeepPlayerData(_dataDirectory);
    if (_fontFile) targets.KeepInput("the --font file", *_fontFile);
    ReplayOption::CheckOutputs(targets, _recordFile, _replayFile);
    if (IsScreenshotRun()) targets.ClaimPng("--screenshot", *_screenshotFile);
}

void PlayCommand::CheckScene(const Engine::SceneManager& scenes) const {
    if (scenes.IsRegistered(_sceneName)) return;
    const std::string hint = Util::NameSuggestion::Hint(_sceneName, scenes.Names());
    throw PlayError(ExitStatus::BAD_INPUT, "--scene " + _sceneName + ": no such scene" +
                                               (hint.empty() ? "; the scenes are " + SceneList(scenes) : hint));
}

// The preference store and the log file live in the data directory; a screenshot run without
// --data-dir keeps its preferences in memory and writes no log file. When the store cannot be
// used, the window tells the player and plays on without saving; a screenshot run stops. A run
// started at a scene by name shows the player's progress and keeps none of its own.
void PlayCommand::UsePreferences(Engine::World& world) const {
    using Services::Data::Player::ProgressStore;
    if (IsScreenshotRun() && !_dataDirectory) return;
    const std::optional<std::filesystem::path> directory =
        _dataDirectory ? std::optional<std::filesystem::path>(*_dataDirectory) : Engine::DataDirectory::DefaultPath();
    if (!directory)
        throw PlayError(ExitStatus::BAD_INPUT,
                        "no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
    if (!Engine::DataDirectory::Create(*directory))
        world.GetLogger().OpenFile((*directory / Engine::DataDirectory::LOG_FILE).string());
    try {
        ProgressStore::Open(world, *directory,
                            IsScreenshotRun() ? ProgressStore::WhenUnusable::Fail
                                              : ProgressStore::WhenUnusable::PlayUnsaved,
                            _sceneName == Scenes::GameScenes::BOOT ? ProgressStore::Keeping::Progress
                                                                   : ProgressStore::Keeping::Nothing);
    } catch (const Engine::PrefsStoreError& error) {
        throw PlayError(ExitStatus::FAILURE, error.what());
    }
}

// A replay plays in a World of its own whose preferences stay in memory: the player's progress,
// settings and log are never touched.
int PlayCommand::PlayReplay() const {
    Services::Replay::ReplayPlayer player(Services::Replay::ReplayFile::Load(*_replayFile));
    const Services::Replay::Replay& replay = player.Played();
    Engine::World world;
    Scenes::GameScenes::Register(world.Scenes(), AssetsOption::Load(_assets));
    if (!world.Scenes().IsRegistered(replay.Scene))
        throw Services::Replay::ReplayError(*_replayFile + ": scene " + replay.Scene + " is not a scene of this game");
    Services::Replay::ReplayPlayer::SeedRun(replay.Seed);
    player.ApplySettings();
    world.Scenes().LoadScene(replay.Scene);
    std::cout << fmt::format("replay of {0}: {1} frames, {2:.1f} s (seed {3}); Space pauses, 1, 2 and 4 set the speed\n",
                             replay.Scene, replay.Frames, static_cast<double>(replay.Frames) * replay.Dt, replay.Seed)
              << std::flush;
    Services::Replay::ReplayViewer viewer(world, player, std::cout, "close the window");
    return PlayInWindow(world, &viewer, nullptr);
}

int PlayCommand::PlayInWindow(Engine::World& world, Services::Replay::ReplayViewer* viewer,
                              Services::Replay::ReplayRecorder* recorder) const {
    std::unique_ptr<Engine::SdlWindow> window;
    try {
        Engine::WindowSettings settings;
        std::tie(settings.width, settings.height) = Size(settings.width, settings.height);
        window = std::make_unique<Engine::SdlWindow>(world, settings);
    } catch (const std::runtime_error& error) {
        throw PlayError(
            ExitStatus::FAILURE,
            std::string("no display to open a window on (") + error.what() +
                "); to run headless use `hexclash play --frames N --screenshot FILE.png` or `hexclash sim`");
    }
    Engine::SdlUiPainter painter(FontOption::File(_fontFile));
    window->SceneRenderer().SetOverlayPainter(&painter);
    const SoundOfTheWindow sound(world.GetAudio());
    // A pause asked for by a key or by the window losing focus is no touch: a recording notes it.
    const auto pause = [recorder] {
        if (recorder) recorder->NotePause();
        Services::Events::EventBus<Services::Events::PressPauseEvent>::RaiseRegistrationInfo({});
    };
    // The menu keys press buttons without a touch, which a recording would not keep: a recorded
    // run is played by touch alone.
    window->SetKeyHandler([&window, &pause, viewer, recorder](const std::string& key) {
        if (key == "F11") window->ToggleFullscreen();
        if (viewer) viewer->OnKey(key);
        else if (key == "Escape") pause();
        else if (Engine::UiSystem* ui = Engine::UiSystem::Find(); ui && !recorder) ui->TakeKey(key);
    });
    window->SetFocusLostHandler([&pause, viewer] {
        if (!viewer && !Engine::Time::IsPaused()) pause();
    });
    if (viewer) {
        window->SetPointerInput(false);
        window->SetFrameStep([viewer](float) { viewer->Frame(); });
    } else if (recorder) {
        window->SetFrameStep([&world](float) { world.Step(ReplayOption::WINDOW_FRAME_TIME); });
    }
    const Engine::FrameLoopStats stats = window->Run(_frames.value_or(0));
    window->SceneRenderer().SetOverlayPainter(nullptr);
    if (_frames)
        std::cout << fmt::format(
            "played {0} frames of {1} in {2:.2f} s: {3:.1f} frames per second, {4:.2f} ms of "
            "work per frame\n",
            stats.frames, viewer ? "a replay" : _sceneName, stats.seconds, stats.FramesPerSecond(), stats.BusyMillisecondsPerFrame());
    return ExitStatus::OK;
}

int PlayCommand::WriteScreenshot(Engine::World& world) const {
    const auto [width, height] = Size(Engine::LogicalScreen::Width, Engine::LogicalScreen::Height);
    OutputFile picture("--screenshot", *_screenshotFile, OutputFile::StandardOutput::NOT_ALLOWED);
    Engine::HeadlessScreenshot screenshot(width, height);
    Engine::SdlUiPainter painter(FontOption::File(_fontFile));
    screenshot.Renderer().SetOverlayPainter(&painter);
    for (int frame = 0; frame < *_frames; ++frame) world.Step(SCREENSHOT_FRAME_TIME);
    screenshot.Capture(world);
    screenshot.Renderer().SetOverlayPainter(nullptr);
    screenshot.WritePng(picture.Stream());
    picture.Finish();
    if (_dataDirectory)
        if (auto unsaved = Services::Data::Player::ProgressStore::UnsavedProgress(world, *_dataDirectory))
            throw PlayError(ExitStatus::FAILURE, *unsaved);
    std::cout << "wrote " << *_screenshotFile << " after " << *_frames << " frames of " << _sceneName << '\n';
    return ExitStatus::OK;
}
