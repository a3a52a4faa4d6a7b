#pragma once
// `hexclash play`: the game in a window, or one picture of it without a display.
//
//   hexclash play [--scene NAME] [--data-dir DIR] [--font FILE] [--assets DIR] [--frames N]
//   hexclash play --frames N --screenshot FILE.png [--scene NAME] [--data-dir DIR] [--font FILE] [--assets DIR]
//   hexclash play [--scene NAME] [--data-dir DIR] --record FILE
//   hexclash play --replay FILE [--frames N]
//
// The window is a resizable portrait 540 x 960; the game boots from its first scene ("Boot")
// unless --scene names another registered scene. Escape pauses, F11 toggles full screen. With
// --frames and --screenshot it runs N frames headless on the software renderer and writes what
// the player would see as a PNG. With --frames alone the window closes after N frames and the
// command prints the frame rate it held and the work each frame took. A screenshot run keeps its preferences in memory, so it never
// moves the player's saved place, unless --data-dir names a directory to use. A run started at a
// scene by name (any --scene but Boot) reads the player's progress and keeps nothing of its own:
// the place, the records and the bank stay as they were. --assets plays the
// content of another assets folder laid out like the game's own. The screenshot may not replace the
// player's files or the font, and appears whole or not at all. --record keeps the run as a replay
// (seeded, and stepped 1/60 s a frame, as `sim` plays it back); --replay plays one in the window
// on preferences of its own in memory (Space pauses, 1, 2 and 4 set the speed). Exit status: 0 after a run, 2 for a
// wrong command line, an unknown scene, a --font that is no font, a broken --assets folder or a
// refused screenshot name, a replay file that cannot be played, 1 when the game cannot start (no display, unreadable assets, no
// interface font, an unusable data directory, a screenshot that cannot be written).
#include "Services/Replay/ReplayRecorder.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>

namespace Services::Replay {
class ReplayViewer;
}

namespace Engine {
class SceneManager;
class World;
}  // namespace Engine

class PlayCommand {
public:
    static constexpr float SCREENSHOT_FRAME_TIME = 1.0f / 60.0f;

    // Adds the subcommand and its options to `app`.
    explicit PlayCommand(CLI::App& app);

    bool IsChosen() const { return _command->parsed(); }
    // `verbose`: the game's log lines also go to standard error.
    int Run(bool verbose) const;

private:
    bool IsScreenshotRun() const { return _screenshotFile.has_value(); }
    void CheckOutputs() const;
    // Throws a refusal naming the scenes, or the one the name most likely meant.
    void CheckScene(const Engine::SceneManager& scenes) const;
    void UsePreferences(Engine::World& world) const;
    // `viewer` plays a replay; `recorder` keeps the run as one.
    int PlayInWindow(Engine::World& world, Services::Replay::ReplayViewer* viewer,
                     Services::Replay::ReplayRecorder* recorder) const;
    int PlayReplay() const;
    int WriteScreenshot(Engine::World& world) const;
    // The --size option as width and height in pixels, or the default portrait size.
    std::pair<int, int> Size(int defaultWidth, int defaultHeight) const;

    CLI::App* _command;
    std::string _sceneName = "Boot";
    std::optional<std::string> _dataDirectory;
    std::optional<std::string> _fontFile;
    std::optional<std::string> _assets;
    std::optional<int> _frames;
    std::optional<std::string> _screenshotFile;
    std::optional<std::string> _size;
    std::optional<std::string> _recordFile;
    std::optional<std::string> _replayFile;
};
