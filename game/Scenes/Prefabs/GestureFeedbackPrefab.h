#pragma once
// The answers to the player's gestures, drawn over the map's node overlays: the drag feedback
// (lines to the finger or along the units' route, the count badge at the target) and the marks
// of refused sends and upgrades. It is built as the last element of the level's in-game canvas,
// so it is drawn over every node overlay.
#include "Gameplay/UI/Gesture/DragFeedbackView.h"
#include "Gameplay/UI/Gesture/RefusalView.h"

namespace Engine {
class GameObject;
}

namespace Scenes::Prefabs {

class GestureFeedbackPrefab {
public:
    static constexpr const char* NAME = "GestureFeedback";
    static constexpr float BADGE_SIZE = 112.0f;
    static constexpr int COUNT_FONT_SIZE = 56;
    static constexpr int REFUSAL_MARKS = 6;     // refusals showing at once; a seventh reuses the oldest
    static constexpr float RING_RIM = 8.0f;     // the white rim's width
    static constexpr float RING_SIZE = 176.0f;  // the coloured band's outer diameter
    static constexpr float RING_FACE_SIZE = 120.0f;
    static inline const Engine::Color RING_FACE_COLOR{0.08f, 0.08f, 0.1f, 0.45f};  // the warrior shows through
    static constexpr int WORD_FONT_SIZE = 56;

    struct Views {
        Gameplay::UI::Gesture::DragFeedbackView& Drag;
        Gameplay::UI::Gesture::RefusalView& Refusals;
    };
    static Views Build(Engine::GameObject& canvas);
};

}  // namespace Scenes::Prefabs
