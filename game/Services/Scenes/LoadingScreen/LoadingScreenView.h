#pragma once
// The loading screen: a canvas that survives scene loads and shows a progress bar with "NN %"
// while a queue of loading operations runs. The operations report milestones; the bar creeps
// towards the latest one at BAR_SPEED of its length per second of application time, so it never
// jumps and keeps moving while the game is paused. In the short hold after the last operation it
// catches up with the last milestone, so the screen never hides short of 100 %. The first view created serves the whole run; a
// copy placed in a later scene removes itself.
//
// A run whose operation fails logs the error, hides the canvas and leaves the player in the scene
// they were in. A run started while another is still showing takes the screen over: the older run
// no longer moves the bar or hides the canvas.
#include "Services/Scenes/LoadingScreen/ILoadingOperation.h"
#include "Services/WorldSingleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <deque>
#include <memory>

namespace Services::Scenes::LoadingScreen {

class LoadingScreenView : public Services::WorldSingleton<LoadingScreenView> {
public:
    using LoadingQueue = std::deque<std::unique_ptr<ILoadingOperation>>;

    static constexpr float BAR_SPEED = 0.95f;
    static constexpr float WAIT_COMPLETED_TIME = 0.5f;

    LoadingScreenView(Engine::Canvas& loadingCanvas, Engine::Image& loadingProgressSlider, Engine::Text& loadingInfo);

    // Shows the screen and runs the operations in order on later frames; returns at once.
    void LoadAsync(LoadingQueue operations);
    // The progress callback handed to every operation: the bar's new target.
    void OnProgressChange(float progress);

    bool IsShowing() const { return _loadingCanvas && _loadingCanvas->Enabled(); }
    float CurrentLoadingProgress() const { return _currentLoadingProgress; }

private:
    Engine::Task RunAsync(LoadingQueue operations, int run);
    Engine::Task BarRoutine();
    Engine::Task WaitForProgressBarFill(int run);
    ILoadingOperation::ProgressCallback ProgressCallbackFor(int run);
    void HideCanvas(int run);
    float Fill() const;

    Engine::Ref<Engine::Canvas> _loadingCanvas;
    Engine::Ref<Engine::Image> _loadingProgressSlider;
    Engine::Ref<Engine::Text> _loadingInfo;
    float _currentLoadingProgress = 0.0f;
    float _barSpeed = BAR_SPEED;  // fill per second; faster only to catch up in the final hold
    int _latestRun = 0;
    Engine::RoutineHandle _barRoutine;
};

}  // namespace Services::Scenes::LoadingScreen
