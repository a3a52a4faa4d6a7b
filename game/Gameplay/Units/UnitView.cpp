// Colours, size, turns, animation triggers and the grow-in / shrink-out effects of a unit.
#include "Gameplay/Units/UnitView.h"

#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"
#include "Util/ConstPrm.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Gameplay::Units {

namespace {
// Carries out a unit's visual requests on its transform, materials, outline and animator. Init has
// to run before sizing, turning, effects or jumps, since it stores the transform pointer and
// settings they use. Local scale is shared by SetSize, both effects, the jump and Reset, so order
// matters: SetSize must come before ShowCreatedFX, which grows the unit to whatever scale it
// finds. Turns share one tween handle instead, and each new turn kills the last.
constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};

glm::vec3 Uniform(float scale) { return glm::vec3(scale); }
}  // namespace

void UnitView::SetParts(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers,
                        Engine::Ref<Engine::Animator> animator, Engine::Ref<Engine::Outline> highlight) {
    _renderers = std::move(renderers);
    _animator = animator;
    _highlight = highlight;
}

void UnitView::Init(const ViewSettings& viewSettings) {
    _viewSettings = viewSettings;
    _myTransform = &GetTransform();
    EnableHighLight(false);
}

// The effects are finished first: finishing writes their end scale, and a pooled unit rests at
// scale 1 whatever it was doing when it was returned.
void UnitView::Reset() {
    _createSequence.Complete();
    _destroySequence.Complete();
    // Still needed after the effects are completed: the shrink-out ends at 0.1, and a grow-in ends
    // at the size its level gave it.
    _myTransform->SetLocalScale(Uniform(1.0f));
    EnableHighLight(false);
}

void UnitView::EnableHighLight(bool isActive) {
    if (_highlight) _highlight->SetEnabled(isActive);
}

void UnitView::SetColor(const ColorPair& colorTuple) {
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        Engine::Material& material = renderer->GetMaterial();
        material.SetColor(COLOR_ID, colorTuple.Albedo);
        material.SetColor(EMISSION_ID, colorTuple.Emission);
    }
}

void UnitView::SetSize(Core::WarriorLevel unitLevel, Unit::UnitType unitUnitType) {
    if (unitUnitType == Unit::UnitType::MOVED) {
        _myTransform->SetLocalScale(Uniform(_viewSettings.SmallUnit.Scale));
        return;
    }
    const auto& big = _viewSettings.BigUnit;
    const int level = Extensions::WarriorLevelExtension::ConvertLevelToInt(unitLevel);
    // With a MinScale of 1 and a ScaleStep of 0.25, level number 2 gives 1 + 0.25 * 2 = 1.5. The
    // level is not clamped here.
    _myTransform->SetLocalScale(Uniform(big.MinScale + big.ScaleStep * static_cast<float>(level)));
}

void UnitView::ResetRotation(Unit::UnitType unitType, bool isSmoothing) {
    const float yaw = unitType == Unit::UnitType::MOVED ? 0.0f : _viewSettings.BigUnit.CreateRotationAngle;
    RotateTo(glm::angleAxis(glm::radians(yaw), WORLD_UP), isSmoothing);
}

void UnitView::RotateToPoint(const glm::vec3& point) {
    _rotationTween.Kill();
    _rotationTween = Engine::Tweens::LookRotation(*_myTransform, point - _myTransform->Position(),
                                                  _viewSettings.BigUnit.RotationDuration, WORLD_UP);
}

void UnitView::RotateTo(const glm::quat& rotation, bool isSmoothing) {
    // Killed for an instant turn as well, or a turn still running would go on to overwrite the
    // rotation set below.
    _rotationTween.Kill();
    if (!isSmoothing) {
        _myTransform->SetRotation(rotation);
        return;
    }
    _rotationTween = Engine::Tweens::Rotate(*_myTransform, rotation, _viewSettings.BigUnit.RotationDuration);
}

void UnitView::ShowCreatedFX(Unit::UnitType unitType, Unit::CreatedCallback completedCallback) {
    if (unitType == Unit::UnitType::MOVED) return;
    // Must precede the two steps below: the old callback has to run before _created is replaced,
    // and endScale has to be read at full size, not partway through a grow-in.
    _createSequence.Complete();
    _created = std::move(completedCallback);
    const glm::vec3 endScale = _myTransform->LocalScale();
    _myTransform->SetLocalScale(endScale * CREATE_FX_START_SHARE);
    const auto& big = _viewSettings.BigUnit;
    auto grow = Engine::Tweens::Scale(*_myTransform, endScale, big.CreateScaleFXDuration)
                    .SetEase(big.CreateScaleFXEaseCurve)
                    .OnComplete([this] {
                        // Emptied before the call, because the callback may start another grow-in
                        // that stores its own callback in _created; clearing it afterwards would
                        // lose that one.
                        Unit::CreatedCallback created = std::exchange(_created, nullptr);
                        if (created) created();
                        PlayCreateIdle();
                    });
    _createSequence = Engine::Tweens::CreateSequence().Append(grow);
}

void UnitView::ShowDestroyFX(Callback completedCallback) {
    // The target is an absolute scale, not a share: a unit at 1.5 shrinks to 0.1, not 0.15.
    auto shrink = Engine::Tweens::Scale(*_myTransform, Uniform(DESTROY_FX_SCALE), DESTROY_FX_DURATION)
                      .SetEase(_viewSettings.BigUnit.CreateScaleFXEaseCurve)
                      .OnComplete(std::move(completedCallback));
    _destroySequence = Engine::Tweens::CreateSequence().Append(shrink);
}

void UnitView::PlayCreateIdle() { SetAnimation(ConstPrm::Animation::UNIT_INIT_IDLE); }
void UnitView::PlayIdle() { SetAnimation(ConstPrm::Animation::UNIT_IDLE); }
void UnitView::PlayAttack() { SetAnimation(ConstPrm::Animation::UNIT_ATTACK); }
void UnitView::PlayDefense() { SetAnimation(ConstPrm::Animation::UNIT_DEFEND); }
void UnitView::PlayWin() { SetAnimation(ConstPrm::Animation::UNIT_DANCE); }

void UnitView::PlayJump(const glm::vec3& end, float jumpPower, float jumpDuration, bool firstJumpAnimation,
                        Callback completedCallback) {
    SetAnimation(firstJumpAnimation ? ConstPrm::Animation::UNIT_JUMP : ConstPrm::Animation::UNIT_JUMP_2);
    _myTransform->SetLocalScale(Uniform(_viewSettings.SmallUnit.Scale));
    // Unit's callback carries a jump number, and Unit::Land ignores one that is no longer current,
    // so an outdated jump that ends late triggers no landing.
    Engine::Tweens::Jump(*_myTransform, end, jumpPower, 1, jumpDuration).OnComplete(std::move(completedCallback));
}

void UnitView::SetAnimation(const std::string& triggerName) {
    // Without an animator the trigger is dropped and the figure keeps its pose.
    if (_animator) _animator->SetTrigger(triggerName);
}

}  // namespace Gameplay::Units
