#pragma once
// A short particle effect: Play starts its particles and, after its life time of game time, stops
// them and hands the effect back to the storage that gave it out (when it has one). The life time
// and the particle system are template values, fixed when the effect template is built. The
// storage is a plain object of the level driver (the effects controller), which keeps it until the
// level scene, and every effect in it, is gone.
#include "Services/Pooling/IFactoryStorage.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Gameplay::FX::VfxItem {

class BaseVFXItem : public Engine::Component {
public:
    using Storage = Services::Pooling::IFactoryStorage<BaseVFXItem>;

    BaseVFXItem(float lifeTime, Engine::ParticleSystem& vfx);

    void Init(Storage& storage) { _storage = &storage; }
    // Plays from the start; playing again before the life time is over restarts the wait.
    void Play();

    // The particles to come start in `colour`; where they faded out in their own start colour,
    // they fade out in this one.
    void Tint(Engine::Color colour);

    float LifeTime() const { return _lifeTime; }

private:
    Engine::Task RestoreWithDelay(float lifeTime);

    float _lifeTime;
    Engine::Ref<Engine::ParticleSystem> _vfx;
    Storage* _storage = nullptr;
    Engine::RoutineHandle _restoreRoutine;
};

}  // namespace Gameplay::FX::VfxItem
