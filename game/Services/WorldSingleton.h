#pragma once
// A component of which one instance serves a whole run: the first one created in a World becomes
// that World's instance and survives scene loads; a copy placed in a later scene (a scene that is
// opened again carries its own) destroys its object at once. The instance is held per World, by
// Ref, so it reads as absent once its object is gone and a new World starts without one.
//
//   class GameSettings : public Services::WorldSingleton<GameSettings> { ... };
//   if (auto* settings = GameSettings::Instance()) ...
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Services {

template <typename T>
class WorldSingleton : public Engine::Component {
public:
    // The current World's live instance, or nullptr when there is none (or no World).
    static T* Instance() { return Engine::World::HasCurrent() ? Held(Engine::World::Current()).Get() : nullptr; }

    void OnCreate() override {
        Engine::Ref<T>& held = Held(GetGameObject().GetWorld());
        if (held && held.Get() != this) {
            Engine::Destroy(GetGameObject());
            return;
        }
        held = static_cast<T*>(this);
        GetGameObject().MarkSurvivesSceneLoad();
    }

private:
    static Engine::Ref<T>& Held(Engine::World& world) { return world.Slots().Get<Engine::Ref<T>>(); }
};

}  // namespace Services
