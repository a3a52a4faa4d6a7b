// The loading screen run: operations in order, the bar routine beside them, then a short hold
// before the canvas hides.
#include "Services/Scenes/LoadingScreen/LoadingScreenView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Services::Scenes::LoadingScreen {
namespace {
constexpr float BAR_CHECK_DELAY = 0.001f;
// The bar reaches its target this long before the hold ends and the screen hides.
constexpr float CATCH_UP_MARGIN = 0.1f;
}  // namespace

LoadingScreenView::LoadingScreenView(Engine::Canvas& loadingCanvas, Engine::Image& loadingProgressSlider,
                                     Engine::Text& loadingInfo)
    : _loadingCanvas(loadingCanvas), _loadingProgressSlider(loadingProgressSlider), _loadingInfo(loadingInfo) {}

void LoadingScreenView::LoadAsync(LoadingQueue operations) {
    const int run = ++_latestRun;
    _loadingProgressSlider->SetFillAmount(0.0f);
    _loadingCanvas->SetEnabled(true);
    _barSpeed = BAR_SPEED;
    StopRoutine(_barRoutine);
    _barRoutine = StartRoutine(BarRoutine());
    Engine::Async::Start(RunAsync(std::move(operations), run), *this);
}

void LoadingScreenView::OnProgressChange(float progress) { _currentLoadingProgress = progress; }

Engine::Task LoadingScreenView::RunAsync(LoadingQueue operations, int run) {
    try {
        for (const auto& operation : operations) co_await operation->Load(ProgressCallbackFor(run));
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Loading screen stopped: {0}", error.what());
        HideCanvas(run);
        co_return;
    }
    co_await WaitForProgressBarFill(run);
    HideCanvas(run);
}

Engine::Task LoadingScreenView::BarRoutine() {
    while (IsShowing()) {
        if (Fill() < _currentLoadingProgress) {
            _loadingProgressSlider->SetFillAmount(Fill() + Engine::Time::UnscaledDelta() * _barSpeed);
            // nearbyint rounds halves to even in the default rounding mode.
            _loadingInfo->SetText(fmt::format("{0} %", static_cast<int>(std::nearbyint(Fill() * 100.0f))));
        }
        co_await Engine::NextFrame();
    }
}

// A fast load ends with the bar well short of its target; during the hold the bar speeds up as
// much as it needs to show the load complete before the screen hides, so the player sees 100 %
// and the load takes no longer than before.
Engine::Task LoadingScreenView::WaitForProgressBarFill(int run) {
    if (Fill() < _currentLoadingProgress) co_await Engine::DelayUnscaled(BAR_CHECK_DELAY);
    if (run == _latestRun)
        _barSpeed = std::max(BAR_SPEED, (_currentLoadingProgress - Fill()) / (WAIT_COMPLETED_TIME - CATCH_UP_MARGIN));
    co_await Engine::DelayUnscaled(WAIT_COMPLETED_TIME);
}

ILoadingOperation::ProgressCallback LoadingScreenView::ProgressCallbackFor(int run) {
    Engine::Ref<LoadingScreenView> self(this);
    return [self, run](float progress) {
        if (self && self->_latestRun == run) self->OnProgressChange(progress);
    };
}

void LoadingScreenView::HideCanvas(int run) {
    if (run != _latestRun || !_loadingCanvas) return;
    _loadingCanvas->SetEnabled(false);
    StopRoutine(_barRoutine);
}

float LoadingScreenView::Fill() const { return _loadingProgressSlider ? _loadingProgressSlider->FillAmount() : 0.0f; }

}  // namespace Services::Scenes::LoadingScreen
