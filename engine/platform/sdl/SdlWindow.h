#pragma once
// The window backend: an SDL window (resizable, high-DPI aware) whose renderer letterboxes the
// logical 1080 x 1920 canvas, so a resize changes nothing the game computed. It feeds mouse and
// finger events to the World's input, offers rumble haptics, and runs the frame loop on the
// measured frame time at the World's target frame rate. A host that owns the loop itself (the
// browser, which calls back once per animation frame) drives the same frames piece by piece.
#include "engine/platform/sdl/SdlHaptics.h"
#include "engine/platform/sdl/SdlSceneRenderer.h"
#include "engine/platform/sdl/TouchTranslator.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

// What a run of the window's frame loop took: wall time, and the time spent stepping, drawing and
// presenting (the rest is waiting for the next frame's turn at the target rate).
struct FrameLoopStats {
    int frames = 0;
    double seconds = 0.0;
    double busySeconds = 0.0;
    double FramesPerSecond() const { return seconds > 0.0 ? frames / seconds : 0.0; }
    double BusyMillisecondsPerFrame() const { return frames > 0 ? busySeconds * 1e3 / frames : 0.0; }
};

struct WindowSettings {
    std::string title = "hexclash";
    int width = 540;  // initial size in screen coordinates
    int height = 960;
};

class SdlWindow {
public:
    // Throws std::runtime_error naming SDL's reason when there is no display or no renderer.
    SdlWindow(World& world, const WindowSettings& settings = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlSceneRenderer& SceneRenderer() { return *_scene; }
    SdlHaptics& Haptics() { return *_haptics; }
    SDL_Renderer* NativeRenderer() const { return _renderer; }

    // Called with SDL's name of every key pressed ("Escape", "F11", ...); held keys do not repeat.
    // The app binds its keys here, so it never needs SDL itself.
    void SetKeyHandler(std::function<void(const std::string& keyName)> handler) { _keyHandler = std::move(handler); }
    // Called when the window loses the keyboard focus (another window came to the front, the
    // player switched away): a game pauses there.
    void SetFocusLostHandler(std::function<void()> handler) { _focusLostHandler = std::move(handler); }
    // Between a window and the whole screen (at the desktop's resolution, still letterboxed).
    void ToggleFullscreen();

    // Each frame calls `step` with the measured frame time instead of stepping the World by it
    // (a run on a fixed step, a replay stepping several frames or none). It draws through the
    // World's Step, or through the renderer itself on a frame it does not step.
    void SetFrameStep(std::function<void(float measuredDt)> step) { _frameStep = std::move(step); }
    // Whether the mouse and fingers reach the World's touches (they do by default; a replay
    // plays recorded ones instead).
    void SetPointerInput(bool enabled) { _pointerInput = enabled; }

    // Pulses go to `device` instead of the window's rumble (the browser's vibration call).
    void UseHaptics(HapticsDevice& device) { _hapticsInUse = &device; }

    // Handles the events waiting since the last call; false once the window was closed.
    bool PumpEvents();
    // Steps, draws and shows frames until the window is closed, or `frameLimit` frames when it is
    // positive. The renderer and haptics are attached to the World for the run.
    FrameLoopStats Run(int frameLimit = 0);

    // Run in pieces: BeginFrames attaches the renderer and haptics to the World, each PlayFrame
    // steps it by the time since the previous frame, draws and presents, EndFrames detaches them.
    void BeginFrames();
    void PlayFrame();
    FrameLoopStats EndFrames();

private:
    void Handle(const SDL_Event& event);
    void ApplyVSync();
    void WaitForFrameRate();

    World& _world;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlSceneRenderer> _scene;
    std::unique_ptr<SdlHaptics> _haptics;
    HapticsDevice* _hapticsInUse = nullptr;
    TouchTranslator _touches;
    std::function<void(const std::string&)> _keyHandler;
    std::function<void()> _focusLostHandler;
    std::function<void(float)> _frameStep;
    bool _pointerInput = true;
    bool _open = true;
    bool _vsync = false;
    bool _fullscreen = false;
    unsigned long long _runStart = 0;        // performance-counter times: BeginFrames,
    unsigned long long _lastFrameStart = 0;  // the start of the frame before,
    unsigned long long _nextFrameStart = 0;  // and when the next frame is due
    FrameLoopStats _stats;
};

}  // namespace Engine
