// Playing an effect and its life-time wait.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

BaseVFXItem::BaseVFXItem(float lifeTime, Engine::ParticleSystem& vfx) : _lifeTime(lifeTime), _vfx(vfx) {}

void BaseVFXItem::Play() {
    if (_vfx) _vfx->Play();
    // Without this, the earlier wait would cut the replay short: with a life time of 2 s, playing
    // again at 1.5 s would stop at 2 s instead of 3.5 s.
    StopRoutine(_restoreRoutine);
    _restoreRoutine = StartRoutine(RestoreWithDelay(_lifeTime));
}

Engine::Task BaseVFXItem::RestoreWithDelay(float lifeTime) {
    co_await Engine::Delay(lifeTime);
    if (_vfx) _vfx->Stop();
    if (_storage) _storage->ReturnToStorage(*this);
}

}  // namespace Gameplay::FX::VfxItem
