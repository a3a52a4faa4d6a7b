#pragma once
// The tutorial's hints, gathered under one "TutorialHints" element with the TutorialController
// that shows them: one per lesson (drag, upgrade, group attack), each a translucent hand that
// loops its gesture under a two-line caption, and the goal, a caption alone shown once the
// lessons are learnt; below them a tip line. Each lesson's caption turns to its advice after a
// try that did not work (TutorialCaption).
//
// In the tutorial level the hands press on the real board (TutorialHandGuide moves them there and
// writes the tips); the main menu previews the lessons on their fixed clips over a small board of
// their own, drawn under each hand. Either way the hand rests beside the point it presses, up and
// to the left of it, so the node's count and level stay in sight.
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "engine/ui/RectTransform.h"

#include <array>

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
    static constexpr const char* GOAL_HINT = "GoalHint";
    static constexpr const char* CAPTION = "Caption";
    static constexpr const char* CAPTION_2 = "Caption2";
    static constexpr const char* TIP = "Tip";
    static constexpr const char* BOARD = "Board";
    // The pause menu's way out of the tutorial level, added to the level's pause panel.
    static constexpr const char* SKIP_TUTORIAL_BUTTON = "SkipTutorialButton";

    // The hint clips, named after the triggers that start them, all loop this long.
    static constexpr float HINT_CLIP_DURATION = 1.6f;

    // Where the board lies under the hints: the level's own, or a small one drawn for the preview.
    enum class Board { Real, Drawn };

    // Each caption is two short lines, so that it fits the portrait canvas at its size; the first
    // line stands below the level's counters and label. The tip line under the board fits at its
    // own size.
    struct Caption {
        const char* first;
        const char* second;
    };
    struct Lesson {
        Caption lesson;
        Caption advice;  // after a try that did not work
    };
    static constexpr int CAPTION_FONT_SIZE = 52;
    static constexpr int TIP_FONT_SIZE = 40;
    static constexpr float CAPTION_WIDTH = 1000.0f;
    static constexpr float CAPTION_TOP = 330.0f;
    static constexpr float CAPTION_LINE = 80.0f;
    static constexpr std::array<Lesson, 3> LESSONS{{
        {{"Drag from your node", "to an empty tile: 1 unit takes it"},
         {"Not taken: it had more units.", "Drag to an empty tile instead"}},
        {{"Tap your node twice to upgrade:", "it holds more and hits harder"},
         {"Not enough units to upgrade.", "Let it grow, then tap twice again"}},
        {{"Drag across your nodes,", "release on a tile beyond them"},
         {"Not taken: too few units.", "Aim at an empty tile beyond them"}},
    }};
    static constexpr Caption GOAL{"To win, take every red node", "and every grey one with units"};

    // How much of the board shows through the hand (it stands TutorialHandGuide::HAND_OFFSET
    // from the point it presses).
    static constexpr float HAND_ALPHA = 0.55f;

    // The hints element under `parent`, placed by `layout`; the hints themselves cover it.
    static Gameplay::UI::Tutorial::TutorialController& Build(Engine::GameObject& parent,
                                                             const Engine::RectTransform::Layout& layout, Board board);
    // Adds the "SKIP TUTORIAL" button to the pause menu's `panel`, in `layout`.
    static void AddSkipButton(Engine::GameObject& panel, const Engine::RectTransform::Layout& layout);
};

}  // namespace Scenes::Prefabs
