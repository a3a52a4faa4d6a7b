// Playing an effect and its life-time wait.
#include "Gameplay/FX/VfxItem/BaseVFXItem.h"

namespace Gameplay::FX::VfxItem {

// Runs one effect from Play to its timed return: the wait started by Play stops the particles,
// then gives the item to the storage set by Init.
BaseVFXItem::BaseVFXItem(float lifeTime, Engine::ParticleSystem& vfx) : _lifeTime(lifeTime), _vfx(vfx) {}

void BaseVFXItem::Play() {
    if (_vfx) _vfx->Play();
    // Without this, the wait of an earlier Play would cut the new one short.
    StopRoutine(_restoreRoutine);
    _restoreRoutine = StartRoutine(RestoreWithDelay(_lifeTime));
}

void BaseVFXItem::Tint(Engine::Color colour) {
    if (!_vfx) return;
    const Engine::ParticleSettings& settings = _vfx->Settings();
    // Alpha is left out of the comparison, so white fading to transparent white counts as fading
    // in its own colour.
    const bool fadesOwnColour = settings.endColor.r == settings.startColor.r &&
                                settings.endColor.g == settings.startColor.g &&
                                settings.endColor.b == settings.startColor.b;
    Engine::Color end = settings.endColor;
    if (fadesOwnColour) end = {colour.r, colour.g, colour.b, settings.endColor.a};
    _vfx->SetColors(colour, end);
}

Engine::Task BaseVFXItem::RestoreWithDelay(float lifeTime) {
    co_await Engine::Delay(lifeTime);
    if (_vfx) _vfx->Stop();
    if (_storage) _storage->ReturnToStorage(*this);
}

}  // namespace Gameplay::FX::VfxItem
