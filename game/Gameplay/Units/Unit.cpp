// The unit's side of every request: it keeps the configuration and forwards the looks to its view.
#include "Gameplay/Units/Unit.h"

#include "Gameplay/Units/UnitView.h"

namespace Gameplay::Units {

void Unit::Init(Storage& storage, const ViewSettings& viewSettings, const Config& unitConfig) {
    if (!isFirstInitialize) {
        _storage = &storage;
        _view = GetComponent<UnitView>();
        _view->Init(viewSettings);
    }
    _unitConfig = unitConfig;
    _view->SetColor(unitConfig.UnitColorTuple);
    _view->SetSize(unitConfig.Level, unitConfig.UnitType);
    _view->ResetRotation(unitConfig.UnitType, false);
    _view->PlayIdle();
    isFirstInitialize = true;
}

void Unit::Move(const glm::vec3& end, float jumpPower, float jumpDuration, LandingCallback completedCallback,
                bool firstJumpAnimation) {
    _landing = std::move(completedCallback);
    const uint32_t jump = ++_jump;
    // The jump tween is bound to this unit's object: it is dropped, uncalled, with the unit.
    _view->PlayJump(end, jumpPower, jumpDuration, firstJumpAnimation, [this, jump] { Land(jump); });
}

void Unit::Land(uint32_t jump) {
    if (jump != _jump || !_landing) return;
    LandingCallback landing = std::move(_landing);  // the landing may send the unit off again
    landing();
}

void Unit::Reclaim(bool isHideWithDelay) {
    if (!isHideWithDelay) {
        ReturnToPool();
        return;
    }
    _view->ShowDestroyFX([this] { ReturnToPool(); });
}

void Unit::ReturnToPool() {
    _view->Reset();
    _storage->ReturnToStorage(*this);
}

void Unit::ShowCreateFX(CreatedCallback completedCallback) {
    _view->ShowCreatedFX(_unitConfig.UnitType, std::move(completedCallback));
}

void Unit::EnableHighLight(bool isActive) { _view->EnableHighLight(isActive); }
void Unit::ShowAttack() { _view->PlayAttack(); }
void Unit::ShowDefense() { _view->PlayDefense(); }
void Unit::ShowWin() { _view->PlayWin(); }
void Unit::RotateToPoint(const glm::vec3& point) { _view->RotateToPoint(point); }
void Unit::RotateToDefault() { _view->ResetRotation(_unitConfig.UnitType, true); }

}  // namespace Gameplay::Units
