// The hint's trigger by lesson type.
#include "Gameplay/UI/Tutorial/TutorialView.h"

#include "Util/ConstPrm.h"

namespace Gameplay::UI::Tutorial {

// Turns the lesson type stored by Setup into an animator trigger name, looked up afresh on each
// Play. Until Setup has run the type is NONE, so Play does nothing.
void TutorialView::Setup(Engine::Ref<Engine::Animator> animator, Core::TutorialType type) {
    _animator = animator;
    _type = type;
}

void TutorialView::Play() {
    const std::string trigger = GetTrigger();
    if (!trigger.empty() && _animator) _animator->SetTrigger(trigger);
}

std::string TutorialView::GetTrigger() const {
    switch (_type) {
    case Core::TutorialType::DRAG: return ConstPrm::Animation::UI_DRAG;
    case Core::TutorialType::UPGRADE: return ConstPrm::Animation::UI_UPGRADE;
    case Core::TutorialType::GROUP_ATTACK: return ConstPrm::Animation::UI_GROUP_ATTACK;
    // The empty name makes Play leave the animator alone.
    default: return {};
    }
}

}  // namespace Gameplay::UI::Tutorial
