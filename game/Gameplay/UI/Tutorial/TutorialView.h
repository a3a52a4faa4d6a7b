#pragma once
// One animated tutorial hint (a hand dragging, tapping twice, sweeping over nodes). Its scene
// object is shown while its lesson runs; Play starts the hint's clip by the trigger of its type.
#include "Core/TutorialType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <string>

namespace Gameplay::UI::Tutorial {

class TutorialView : public Engine::Component {
public:
    // Set once by the recipe that builds the hint; `animator` may be empty (the hint is static).
    void Setup(Engine::Ref<Engine::Animator> animator, Core::TutorialType type);

    Core::TutorialType Type() const { return _type; }

    // Sets the trigger of this hint's type on its animator; a type without a trigger sets none.
    void Play();
    // "UI_DRAG", "UI_UPGRADE" or "UI_GROUP_ATTACK"; empty for NONE and any other value.
    std::string GetTrigger() const;

private:
    Engine::Ref<Engine::Animator> _animator;
    Core::TutorialType _type = Core::TutorialType::NONE;
};

}  // namespace Gameplay::UI::Tutorial
