#pragma once
// "screen" trace lines of a scene run: `name` and `shown` whenever one of the level's screens (menu,
// in-game, win, lose) or the pause panel is shown or hidden. It looks at the active scene after
// every frame, so a screen shown and hidden again within one frame is not seen.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Simulation {

class ScreenTrace {
public:
    explicit ScreenTrace(TraceWriter& writer) : _writer(writer) {}

    // Forgets the screens of the scene that went.
    void OnSceneLoaded() { _watched.clear(); }
    // Call after each frame.
    void Update();

private:
    struct Watched {
        Engine::Ref<Engine::GameObject> Object;
        Engine::Ref<Gameplay::UI::Screen::GameScreen> Screen;  // none for the pause panel
        std::string Name;
        bool Shown = false;
    };

    void WatchActiveScene();
    bool IsShown(const Watched& watched) const;

    TraceWriter& _writer;
    std::vector<Watched> _watched;
};

}  // namespace Simulation
