// Window creation, event dispatch and the real-time frame loop.
#include "engine/platform/sdl/SdlWindow.h"

#include "engine/input/InputSystem.h"
#include "engine/render/LogicalScreen.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// A longer stall (a debugger break, a dragged window) is not handed to the game in one step.
constexpr float kMaxFrameTime = 0.1f;

[[noreturn]] void FailWith(const char* what) {
    std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(std::string(what) + ": " + reason);
}

// Without any display SDL falls back to a driver whose windows nobody sees; that counts as no
// display, unless SDL_VIDEODRIVER asked for it (tests run windows on the dummy driver).
bool ShowsWindows() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested && driver == requested) return true;
    return driver != "offscreen" && driver != "dummy";
}

TouchPhase FingerPhase(Uint32 type) {
    switch (type) {
    case SDL_FINGERDOWN: return TouchPhase::Began;
    case SDL_FINGERUP: return TouchPhase::Ended;
    default: return TouchPhase::Moved;
    }
}

}  // namespace

SdlWindow::SdlWindow(World& world, const WindowSettings& settings) : _world(world), _touches(world.GetInput()) {
    if (settings.width <= 0 || settings.height <= 0)
        throw std::invalid_argument("Window size must be positive, got " + std::to_string(settings.width) + " x " +
                                    std::to_string(settings.height));
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) FailWith("Cannot start SDL video");
    if (!ShowsWindows()) {
        SDL_Quit();
        throw std::runtime_error("No display: SDL found no video driver that shows windows");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // optional: without it there is no rumble
    // The 2D renderer never tests depth; without a depth buffer a GPU has a buffer less to clear
    // on every frame (in a browser, WebGL clears every buffer it has before each frame).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) FailWith("Cannot open the window");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        FailWith("Cannot create a renderer for the window");
    }
    SDL_RenderSetLogicalSize(_renderer, LogicalScreen::Width, LogicalScreen::Height);
    _scene = std::make_unique<SdlSceneRenderer>(_renderer);
    _haptics = std::make_unique<SdlHaptics>();
}

SdlWindow::~SdlWindow() {
    _haptics.reset();
    _scene.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return _open;
}

void SdlWindow::Handle(const SDL_Event& event) {
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN ||
                         event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION || event.type == SDL_MOUSEWHEEL;
    if (pointer && !_pointerInput) return;
    switch (event.type) {
    case SDL_QUIT: _open = false; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            _touches.MouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                                 {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            _touches.MouseMotion({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            _touches.MouseWheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                 : event.wheel.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        _touches.Finger(event.tfinger.fingerId, FingerPhase(event.type), {event.tfinger.x, event.tfinger.y});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _touches.CancelAll();
            if (_focusLostHandler) _focusLostHandler();
        }
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && _keyHandler) _keyHandler(SDL_GetKeyName(event.key.keysym.sym));
        break;
    case SDL_CONTROLLERDEVICEADDED: _haptics->OpenController(); break;
    case SDL_CONTROLLERDEVICEREMOVED: _haptics->OnControllerRemoved(event.cdevice.which); break;
    default: break;
    }
}

void SdlWindow::ToggleFullscreen() {
    const Uint32 mode = _fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window, mode) == 0) _fullscreen = !_fullscreen;
}

void SdlWindow::ApplyVSync() {
    bool wanted = _world.GetClock().vsync;
    if (wanted == _vsync) return;
    _vsync = wanted;
    SDL_RenderSetVSync(_renderer, wanted ? 1 : 0);
}

// Frames start on a schedule one period apart, so a wait that overshoots shortens the next one and
// the rate averages the target; a frame that ran late restarts the schedule instead of rushing the
// frames after it.
void SdlWindow::WaitForFrameRate() {
    const int target = _world.GetClock().targetFrameRate;
    if (_vsync || target <= 0) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    _nextFrameStart += frequency / static_cast<Uint64>(target);
    if (_nextFrameStart <= now) {
        _nextFrameStart = now;
        return;
    }
    SDL_Delay(static_cast<Uint32>((_nextFrameStart - now) * 1000 / frequency));
}

FrameLoopStats SdlWindow::Run(int frameLimit) {
    BeginFrames();
    while ((frameLimit <= 0 || _stats.frames < frameLimit) && PumpEvents()) {
        PlayFrame();
        WaitForFrameRate();
    }
    return EndFrames();
}

void SdlWindow::BeginFrames() {
    _world.SetRenderer(_scene.get());
    _world.SetHaptics(_hapticsInUse ? _hapticsInUse : _haptics.get());
    _stats = {};
    _runStart = SDL_GetPerformanceCounter();
    _lastFrameStart = _runStart;
    _nextFrameStart = _runStart;
}

void SdlWindow::PlayFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    ApplyVSync();
    const float dt = static_cast<float>(static_cast<double>(frameStart - _lastFrameStart) / frequency);
    _lastFrameStart = frameStart;
    if (_frameStep)
        _frameStep(std::min(dt, kMaxFrameTime));
    else
        _world.Step(std::min(dt, kMaxFrameTime));
    SDL_RenderPresent(_renderer);
    _stats.busySeconds += static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    ++_stats.frames;
}

FrameLoopStats SdlWindow::EndFrames() {
    _stats.seconds = static_cast<double>(SDL_GetPerformanceCounter() - _runStart) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    _world.SetRenderer(nullptr);
    _world.SetHaptics(nullptr);
    return _stats;
}

}  // namespace Engine
