#pragma once
// The tutorial's three animated hints (drag, upgrade, group attack), each a hand that loops its
// gesture under a caption, gathered under one "TutorialHints" element with the TutorialController
// that shows them. The level's menu screen carries them while the lessons run; the main menu
// shows them in turn as a preview.
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class GameObject;
}

namespace Scenes::Prefabs {

class TutorialHintsPrefab {
public:
    static constexpr const char* NAME = "TutorialHints";
    static constexpr const char* DRAG_HINT = "DragHint";
    static constexpr const char* UPGRADE_HINT = "UpgradeHint";
    static constexpr const char* GROUP_ATTACK_HINT = "GroupAttackHint";

    // The hint clips, named after the triggers that start them, all loop this long.
    static constexpr float HINT_CLIP_DURATION = 1.6f;

    // The hints element under `parent`, placed by `layout`; the hints themselves cover it.
    static Gameplay::UI::Tutorial::TutorialController& Build(Engine::GameObject& parent,
                                                             const Engine::RectTransform::Layout& layout);
};

} // namespace Scenes::Prefabs
