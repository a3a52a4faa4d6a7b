#pragma once
// Puts the tutorial's hand on the real board: while a hint shows, its hand is moved every frame
// over the projected centres of the player's actual nodes (a drag from the player's strongest node
// to a neighbour the drag takes, an empty tile first; a double tap on a node that can rise; a
// sweep over two own nodes to a target beyond the second that the first does not border, so
// that the first sends along a path), so it follows the camera. The hand stands HAND_OFFSET
// from the point it presses, up and to the left, clear of the node's count, level and ring. The hint's clip keeps its timing
// and its pressed size; only where the hand is comes from the map: the clip's pose is taken
// first, then the hand is placed, so the pose does not move it back before it is drawn.
//
// It also explains, once each and the first time they matter, what the board shows: the level
// badge when the upgrade lesson starts, the upgrade indicator when one of the player's nodes may
// first be upgraded and the cool-down ring when one first rests after a send. Each tip shows
// TIP_SECONDS in the tip line, one after another. (The unit counters are not on screen while the
// lessons run: the hints' screen stands in for the in-game one.)
//
// Only the level's tutorial hints carry it (the main menu's preview keeps its fixed clips). It
// reads the map and changes nothing.
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Gameplay::UI::Tutorial {

class TutorialHandGuide : public Engine::Component {
public:
    static constexpr float CLIP_SECONDS = 1.6f;   // the hint clips' loop
    static constexpr float PRESS_SECONDS = 0.3f;  // the hand rests on the first node this long
    static constexpr float TRAVEL_END = 1.1f;     // and has reached the last node by then
    static constexpr float TIP_SECONDS = 4.0f;
    static constexpr glm::vec2 HAND_OFFSET{-40.0f, -85.0f};

    static inline const char* const UPGRADE_TIP = "A glowing outline: this node can be upgraded";
    static inline const char* const LEVEL_TIP = "The badge by the bar shows the node's level";
    static inline const char* const COOL_DOWN_TIP = "The ring: a node rests a moment after sending";

    // One hint the guide moves: the view, its hand and the animator playing the hand's clip.
    struct Hint {
        Engine::Ref<TutorialView> View;
        Engine::Ref<Engine::Image> Hand;
        Engine::Ref<Engine::Animator> Clip;
    };
    // Set once by the recipe; `tip` is the line the tips are written in.
    void SetParts(std::vector<Hint> hints, Engine::Ref<Engine::Text> tip);
    // The map to point at, and who tells the player's race (known once the level has started).
    void Setup(Map::MapController& map, std::function<Core::RaceType()> playerRace);

    // The nodes the hand of `type` goes over, in order (empty when the player owns no node).
    std::vector<Map::INode*> PathFor(Core::TutorialType type) const;
    // Where a hand on `points` is `seconds` into its clip.
    static glm::vec2 HandAt(const std::vector<glm::vec2>& points, float seconds);
    const std::string& ShownTip() const;

    void OnLateFrame() override;

private:
    Map::INode* StrongestOwnNode() const;
    // The neighbour of `node` a send from it takes most easily (an empty tile before a held one,
    // then the fewest units) among those `isTarget` accepts, or null.
    Map::INode* EasiestTarget(const Map::INode& node, const std::function<bool(const Map::INode&)>& isTarget) const;
    std::vector<Map::INode*> SweepPath() const;
    bool IsMine(const Map::INode& node) const { return node.MyOwner() == _playerRace(); }
    void MoveHand(const Hint& hint);
    void WatchForTips();
    void Tell(const char* tip);
    void ShowTips(float now);

    std::vector<Hint> _hints;
    Engine::Ref<Engine::Text> _tip;
    Engine::Ref<Map::MapController> _map;
    std::function<Core::RaceType()> _playerRace;
    Core::TutorialType _shownType = Core::TutorialType::NONE;
    std::vector<const char*> _told;
    std::deque<const char*> _tips;
    float _tipSince = -1.0f;  // when the tip on show appeared; negative while none shows
};

}  // namespace Gameplay::UI::Tutorial
