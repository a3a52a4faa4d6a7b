// Screens are found once the level has built them (on its first frame), then watched.
#include "Simulation/Trace/ScreenTrace.h"

#include "Scenes/Prefabs/ScreensPrefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Simulation {

using Gameplay::UI::Screen::GameScreen;
using Scenes::Prefabs::ScreensPrefab;

void ScreenTrace::Update() {
    if (_watched.empty()) WatchActiveScene();
    for (Watched& watched : _watched) {
        if (!watched.Object) continue;
        const bool shown = IsShown(watched);
        if (shown == watched.Shown) continue;
        watched.Shown = shown;
        _writer.Write("screen", {{"name", watched.Name}, {"shown", shown}});
    }
}

// Screens start hidden; one already shown when first seen is written at once by Update.
void ScreenTrace::WatchActiveScene() {
    Engine::Scene* scene = Engine::World::Current().Scenes().ActiveScene();
    if (!scene) return;
    for (const auto& root : scene->Roots()) {
        for (GameScreen* screen : root->GetComponentsInChildren<GameScreen>())
            _watched.push_back({screen->GetGameObject(), *screen, screen->GetGameObject().Name(), false});
        if (Engine::GameObject* panel = ScreensPrefab::FindElement(*root, ScreensPrefab::PAUSE_BLOCK_PANEL))
            _watched.push_back({*panel, {}, panel->Name(), false});
    }
}

bool ScreenTrace::IsShown(const Watched& watched) const {
    if (watched.Screen) return watched.Screen->IsSubscribed();
    return watched.Object->ActiveInHierarchy();
}

}  // namespace Simulation
