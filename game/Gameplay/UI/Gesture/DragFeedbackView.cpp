// Drawing the drag in progress from the player controller's gesture and the map's decisions.
#include "Gameplay/UI/Gesture/DragFeedbackView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Gameplay::UI::Gesture {

using Core::SendRefusal;
using Map::INode;

// Redraws the whole gesture each late frame from a pool of line segments that grows on demand.
// OnLateFrame resets the counters, Draw visits the sources and picks a route for each, and
// DrawSegment takes the next pooled bar; whatever the frame did not take is then hidden. Setup
// must supply the player and map before anything is drawn, and Clear drops the player pointer,
// which this view does not own.
void DragFeedbackView::SetParts(Parts parts) {
    _parts = std::move(parts);
    if (_parts.Badge) _parts.Badge->SetActive(false);
}

void DragFeedbackView::Setup(const Player::PlayerController& player, Map::MapController& map) {
    _player = &player;
    _map = map;
}

void DragFeedbackView::Clear() {
    _player = nullptr;
    HideFrom(0);
    if (_parts.Badge) _parts.Badge->SetActive(false);
}

void DragFeedbackView::OnLateFrame() {
    // Slots are handed out from zero again each frame, so a bar may serve a different source than
    // it did a frame ago.
    _usedSegments = 0;
    _shownCount = 0;
    bool badge = false;
    if (_player && _map && Engine::Camera::Main() && !_player->SelectedNodes().empty())
        badge = Draw(_player->SelectedNodes(), _player->NodeUnderFinger(), glm::vec2(_player->FingerPoint()));
    HideFrom(_usedSegments);
    if (!badge && _parts.Badge) _parts.Badge->SetActive(false);
}

// A single source under the finger is a press in place: nothing to show yet. In a group the node
// under the finger is the target, and the sources other than it send to it.
bool DragFeedbackView::Draw(const std::vector<Engine::Ref<INode>>& sources, INode* target, glm::vec2 finger) {
    int count = 0;
    bool anySender = false;
    for (const Engine::Ref<INode>& source : sources) {
        if (!source || source.Get() == target) continue;
        anySender = true;
        if (!target)
            DrawSegment(OnScreen(*source), finger, LINE_COLOR);
        else if (DrawRoute(*source, *target))
            count += _map->SendAmount(*source);
    }
    // Lines to the finger may have been drawn by now, but a badge needs both a target and a source
    // other than it. If every send is refused, the badge still shows, with 0.
    if (!target || !anySender) return false;
    ShowBadge(*target, count);
    return true;
}

bool DragFeedbackView::DrawRoute(INode& source, INode& target) {
    const bool goes = _map->CheckSend(source, target, source.MyOwner()) == Core::SendRefusal::NONE;
    // The order matters: _path is filled only for an allowed send between nodes that are not
    // neighbours. When no path is found, the line falls back to a straight one and the send still
    // counts as going.
    if (!goes || Map::MapController::IsNeighbour(source, target) || !_map->TryGetPath(source, target, _path)) {
        DrawSegment(OnScreen(source), OnScreen(target), goes ? LINE_COLOR : REFUSED_LINE_COLOR);
        return goes;
    }
    glm::vec2 from = OnScreen(source);
    // Each hop starts where the last ended: from A with a path of B, C this draws A to B, then B
    // to C.
    for (const INode* hop : _path) {
        const glm::vec2 to = OnScreen(*hop);
        DrawSegment(from, to, LINE_COLOR);
        from = to;
    }
    return true;
}

// A bar from `from` to `to`: its pivot on the left middle, turned clockwise on the y-down screen.
void DragFeedbackView::DrawSegment(glm::vec2 from, glm::vec2 to, Engine::Color color) {
    // Grows by one only when every pooled bar is already in use this frame.
    if (_usedSegments == static_cast<int>(_segments.size()))
        _segments.emplace_back(Engine::Instantiate(_parts.Segment, &GetGameObject()).GetComponent<Engine::Image>());
    Engine::Image* segment = _segments[static_cast<size_t>(_usedSegments++)].Get();
    if (!segment) return;
    const glm::vec2 along = to - from;
    auto* layout = segment->GetComponent<Engine::RectTransform>();
    // Half a line width is added so that consecutive bars overlap at a bend. From (0, 0) to (30,
    // 40) the length is 50, so the bar is 57 by 14, turned by about 53 degrees.
    layout->SetSizeDelta({glm::length(along) + LINE_WIDTH * 0.5f, LINE_WIDTH});
    layout->SetAnchoredPosition(from);
    segment->GetTransform().SetRotation(glm::angleAxis(std::atan2(along.y, along.x), glm::vec3(0.0f, 0.0f, 1.0f)));
    segment->SetColor(color);
    segment->GetGameObject().SetActive(true);
}

// Needs a main camera and does not test for one; OnLateFrame checks it before calling Draw.
glm::vec2 DragFeedbackView::OnScreen(const INode& node) const {
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(node.MyPosition()));
}

void DragFeedbackView::ShowBadge(INode& target, int count) {
    // Stored before the element check, so ShownCount is right even for a view built without a
    // badge.
    _shownCount = count;
    if (!_parts.Badge) return;
    _parts.Badge->SetActive(true);
    if (auto* layout = _parts.Badge->GetComponent<Engine::RectTransform>())
        layout->SetAnchoredPosition(OnScreen(target) - glm::vec2(0.0f, BADGE_LIFT));
    if (_parts.Count) _parts.Count->SetText(std::to_string(count));
}

// Hides the tail of the pool without destroying it. With 5 bars and 2 used, bars 2 to 4 go dark; 0
// hides them all.
void DragFeedbackView::HideFrom(int firstUnused) {
    for (size_t i = static_cast<size_t>(firstUnused); i < _segments.size(); ++i)
        if (_segments[i]) _segments[i]->GetGameObject().SetActive(false);
}

}  // namespace Gameplay::UI::Gesture
