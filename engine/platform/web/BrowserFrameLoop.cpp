// emscripten_set_main_loop_arg with a frame rate of 0, which is requestAnimationFrame.
#include "engine/platform/web/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>

namespace Engine {

namespace {

void PlayAnimationFrame(void* frame) {
    auto* play = static_cast<std::function<bool()>*>(frame);
    if ((*play)()) return;
    // Cancelled before the delete, so no later animation frame is handed the freed function.
    emscripten_cancel_main_loop();
    delete play;
}

}  // namespace

void BrowserFrameLoop::Start(std::function<bool()> frame) {
    constexpr int ON_ANIMATION_FRAME = 0;
    constexpr int RETURN_AT_ONCE = 0;
    // The heap copy outlives this call and belongs to the loop; PlayAnimationFrame deletes it,
    // with its captures, after the last frame.
    emscripten_set_main_loop_arg(&PlayAnimationFrame, new std::function<bool()>(std::move(frame)), ON_ANIMATION_FRAME,
                                 RETURN_AT_ONCE);
}

}  // namespace Engine
