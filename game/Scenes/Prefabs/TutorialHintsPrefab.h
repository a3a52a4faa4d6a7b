#pragma once
// The tutorial's three animated hints (drag, upgrade, group attack), each a hand that loops its
// gesture under a caption, gathered under one "TutorialHints" element with the TutorialController
// that shows them, a tip line and the TutorialHandGuide that, in the tutorial level, moves the
// hands over the real nodes and writes the tips. The level's menu screen carries them while the
// lessons run; the main menu shows them in turn as a preview, on their fixed clips.
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <utility>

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

    static constexpr const char* TIP = "Tip";

    // The hint clips, named after the triggers that start them, all loop this long.
    static constexpr float HINT_CLIP_DURATION = 1.6f;

    // Each caption is two short lines, so that it fits the portrait canvas at its size; the tip
    // line under the board fits at its own.
    using Caption = std::pair<const char*, const char*>;
    static constexpr int CAPTION_FONT_SIZE = 52;
    static constexpr int TIP_FONT_SIZE = 40;
    static constexpr float CAPTION_WIDTH = 1000.0f;
    static constexpr std::array<Caption, 3> CAPTIONS{{{"Drag from your node", "to a neighbour"},
                                                      {"Tap your node twice", "to upgrade it"},
                                                      {"Drag across your nodes,", "release on a target"}}};

    // The hints element under `parent`, placed by `layout`; the hints themselves cover it.
    static Gameplay::UI::Tutorial::TutorialController& Build(Engine::GameObject& parent,
                                                             const Engine::RectTransform::Layout& layout);
};

}  // namespace Scenes::Prefabs
