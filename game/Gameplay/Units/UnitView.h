#pragma once
// The look of a unit: the renderers whose first material carries the race colours, the animation
// controller that takes the named triggers, the outline highlight and the tween sequences of the
// grow-in and shrink-out effects. The prefab recipe wires the parts; Unit drives everything else.
#include "Core/WarriorLevel.h"
#include "Gameplay/ColorPair.h"
#include "Gameplay/Units/Unit.h"
#include "Services/Data/GameSettings/UnitViewSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Gameplay::Units {

class UnitView : public Engine::Component {
public:
    using Callback = std::function<void()>;
    using ViewSettings = Services::Data::GameSettings::UnitViewSettings;

    static constexpr const char* COLOR_ID = Engine::Material::ColorProperty;
    static constexpr const char* EMISSION_ID = Engine::Material::EmissionProperty;
    // Length and end size of the shrink-away effect before a unit goes back to its pool.
    static constexpr float DESTROY_FX_DURATION = 0.2f;
    static constexpr float DESTROY_FX_SCALE = 0.1f;
    // A grown-in unit starts at this share of its size.
    static constexpr float CREATE_FX_START_SHARE = 0.01f;

    // The parts of the model, set once by the prefab recipe that builds the unit.
    void SetParts(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers, Engine::Ref<Engine::Animator> animator,
                  Engine::Ref<Engine::Outline> highlight);

    void Init(const ViewSettings& viewSettings);
    // Back to the pooled state: scale 1, highlight off, running effects finished at once.
    void Reset();
    void EnableHighLight(bool isActive);

    void SetColor(const ColorPair& colorTuple);

    void SetSize(Core::WarriorLevel unitLevel, Unit::UnitType unitUnitType);
    void ResetRotation(Unit::UnitType unitType, bool isSmoothing);
    void RotateToPoint(const glm::vec3& point);

    // A grow-in still running is finished first (its callback runs), as on Reset.
    void ShowCreatedFX(Unit::UnitType unitType, Unit::CreatedCallback completedCallback);
    void ShowDestroyFX(Callback completedCallback);

    void PlayCreateIdle();
    void PlayIdle();
    void PlayJump(const glm::vec3& end, float jumpPower, float jumpDuration, bool firstJumpAnimation,
                  Callback completedCallback);
    void PlayAttack();
    void PlayDefense();
    void PlayWin();
    void SetAnimation(const std::string& triggerName);

    bool IsHighlighted() const { return _highlight && _highlight->Enabled(); }

private:
    void RotateTo(const glm::quat& rotation, bool isSmoothing);

    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Outline> _highlight;
    Engine::Transform* _myTransform = nullptr;  // own transform: lives exactly as long as this
    ViewSettings _viewSettings;
    Engine::Sequence _createSequence;
    Unit::CreatedCallback _created;  // runs when _createSequence's grow-in ends
    Engine::Sequence _destroySequence;
    // The running turn, replaced by the next one so that two turns never fight.
    Engine::Tween _rotationTween;
};

}  // namespace Gameplay::Units
