#pragma once
// The frame loop of a game in a browser page. A page may not block: the browser calls back once
// per animation frame (requestAnimationFrame, through emscripten_set_main_loop), at the display's
// rate, and pauses the calls while the tab is hidden. Each call plays one frame; the game's clocks
// still advance by the measured frame time, exactly as in the window's own loop.
#include <functional>

namespace Engine {

class BrowserFrameLoop {
public:
    // Calls `frame` on every animation frame from now on, until it returns false. Returns at once:
    // whatever `frame` uses must live on the heap, owned by the function itself.
    static void Start(std::function<bool()> frame);
};

}  // namespace Engine
