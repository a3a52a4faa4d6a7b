#pragma once
// What a drag will do, drawn while the finger is down: a line from every source to the finger,
// snapping to the node under it; where that node is not adjacent, the line runs along the path the
// units will take through the player's own nodes; at the target a badge with the number of units
// that will leave, the share the map takes from every source that may send. The badge stands
// above the target's centre, clear of the count bar under it, so the number it adds to stays in
// sight. A source the map
// would refuse draws its line dimmed and adds nothing to the badge.
//
// It only reads: the gesture from the player controller, the decisions and shares from the map
// (CheckSend, TryGetPath, SendAmount), the screen points from the main camera every frame, so the
// lines follow a moving camera. Line segments are thin rounded bars turned along their direction,
// made from the segment template as a gesture first needs them and reused after.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Player/PlayerController.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Gameplay::UI::Gesture {

class DragFeedbackView : public Engine::Component {
public:
    static inline const Engine::Color LINE_COLOR{1.0f, 0.93f, 0.55f, 1.0f};
    static inline const Engine::Color REFUSED_LINE_COLOR{0.45f, 0.45f, 0.5f, 0.7f};
    static constexpr float LINE_WIDTH = 14.0f;
    // The badge's centre above the target's: its lower edge stays above the count bar, which
    // begins a little under the node's centre.
    static constexpr float BADGE_LIFT = 62.0f;

    // The elements, set once by the recipe that builds the view.
    struct Parts {
        Engine::Prefab Segment;                 // an Image element; its length is set per segment
        Engine::Ref<Engine::GameObject> Badge;  // shown over the target
        Engine::Ref<Engine::Text> Count;        // the units that will leave, on the badge
    };
    void SetParts(Parts parts);

    // The gesture to draw and the map that decides it; the view stays hidden until then.
    void Setup(const Player::PlayerController& player, Map::MapController& map);
    // Forgets the gesture (the level driver's clean-up); the view hides.
    void Clear();

    // The number on the badge while it is shown, and the badge's text as drawn.
    int ShownCount() const { return _shownCount; }
    const Engine::Text* CountText() const { return _parts.Count.Get(); }
    bool IsBadgeShown() const { return _parts.Badge && _parts.Badge->ActiveInHierarchy(); }
    // Segments drawn this frame.
    int ShownSegments() const { return _usedSegments; }

    void OnLateFrame() override;

private:
    // Returns whether the badge is shown.
    bool Draw(const std::vector<Engine::Ref<Map::INode>>& sources, Map::INode* target, glm::vec2 finger);
    // Draws the route from `source` to `target` and says whether the send would go.
    bool DrawRoute(Map::INode& source, Map::INode& target);
    void DrawSegment(glm::vec2 from, glm::vec2 to, Engine::Color color);
    glm::vec2 OnScreen(const Map::INode& node) const;
    void ShowBadge(Map::INode& target, int count);
    void HideFrom(int firstUnused);

    Parts _parts;
    const Player::PlayerController* _player = nullptr;  // a plain object of the level driver
    Engine::Ref<Map::MapController> _map;
    std::vector<Engine::Ref<Engine::Image>> _segments;
    std::vector<Map::INode*> _path;  // the route being drawn, its room kept
    int _usedSegments = 0;
    int _shownCount = 0;
};

}  // namespace Gameplay::UI::Gesture
