// Moving the tutorial's hand over the player's real nodes, and the board's tips.
#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gameplay::UI::Tutorial {

using Map::INode;

// Each late frame finds the first hint active in the hierarchy, works out a path of nodes from the
// current map, and places the hand along it at the clip's time. The same pass queues board tips as
// their conditions first come true and shows them one at a time. Nothing runs until Setup has
// supplied the map and the race. The path is recomputed every frame, so it changes along with
// owners and unit counts.
void TutorialHandGuide::SetParts(std::vector<Hint> hints, Engine::Ref<Engine::Text> tip) {
    _hints = std::move(hints);
    _tip = tip;
    if (_tip) _tip->GetGameObject().SetActive(false);
}

void TutorialHandGuide::Setup(Map::MapController& map, std::function<Core::RaceType()> playerRace) {
    _map = map;
    _playerRace = std::move(playerRace);
}

// The strict comparison keeps the earliest node on a tie: counts 5, 8, 8 give the first 8.
INode* TutorialHandGuide::StrongestOwnNode() const {
    INode* strongest = nullptr;
    for (INode* node : _map->Nodes())
        if (IsMine(*node) && (!strongest || node->UnitCount() > strongest->UnitCount())) strongest = node;
    return strongest;
}

INode* TutorialHandGuide::EasiestTarget(const INode& node, const std::function<bool(const INode&)>& isTarget) const {
    const auto cost = [](const INode& target) {
        // Minus one ranks an unowned tile below even a held node with 0 units, so an unowned tile
        // with 12 units beats a held one with 3.
        return target.MyOwner() == Core::RaceType::NONE ? -1 : target.UnitCount();
    };
    INode* easiest = nullptr;
    for (INode& neighbour : node.Neighbours())
        if (!IsMine(neighbour) && isTarget(neighbour) && (!easiest || cost(neighbour) < cost(*easiest)))
            easiest = &neighbour;
    return easiest;
}

// Takes the first fitting pair in map order, not the strongest; empty when no two adjacent own
// nodes have such a target.
std::vector<INode*> TutorialHandGuide::SweepPath() const {
    for (INode* second : _map->Nodes()) {
        if (!IsMine(*second)) continue;
        for (INode& first : second->Neighbours()) {
            if (!IsMine(first)) continue;
            INode* target = EasiestTarget(
                *second, [&first](const INode& node) { return !Map::MapController::IsNeighbour(first, node); });
            if (target) return {&first, second, target};
        }
    }
    return {};
}

std::vector<INode*> TutorialHandGuide::PathFor(Core::TutorialType type) const {
    if (!_map || !_playerRace) return {};
    INode* source = StrongestOwnNode();
    if (!source) return {};
    if (type == Core::TutorialType::UPGRADE) {
        for (INode* node : _map->Nodes())
            if (IsMine(*node) && node->IsCanUpgrade()) return {node};
        // With nothing ready to upgrade, the hand still has a place to rest.
        return {source};
    }
    // Without a sweep the lesson falls back to the plain drag below.
    if (type == Core::TutorialType::GROUP_ATTACK)
        if (std::vector<INode*> sweep = SweepPath(); !sweep.empty()) return sweep;
    INode* target = EasiestTarget(*source, [](const INode&) { return true; });
    if (!target) return {source};
    return {source, target};
}

// Resting on the first point while pressed, then along the points at an even pace, then resting
// on the last until the clip starts again.
glm::vec2 TutorialHandGuide::HandAt(const std::vector<glm::vec2>& points, float seconds) {
    // Must precede the leg count, because size() - 1 on an empty vector would wrap to a huge
    // unsigned number.
    if (points.empty()) return glm::vec2(0.0f);
    const float t = std::fmod(std::max(seconds, 0.0f), CLIP_SECONDS);
    const size_t legs = points.size() - 1;
    if (legs == 0 || t <= PRESS_SECONDS) return points.front();
    if (t >= TRAVEL_END) return points.back();
    // Each leg takes equal time whatever its length. With three points at 0.9 s: 0.6 / 0.8 * 2 =
    // 1.5, so leg 1 at f = 0.5, halfway from the second point to the third.
    const float along = (t - PRESS_SECONDS) / (TRAVEL_END - PRESS_SECONDS) * static_cast<float>(legs);
    // Keeps leg + 1 a valid index should rounding bring the value up to the number of legs.
    const size_t leg = std::min(static_cast<size_t>(along), legs - 1);
    const float f = along - static_cast<float>(leg);
    return points[leg] + (points[leg + 1] - points[leg]) * f;
}

const std::string& TutorialHandGuide::ShownTip() const {
    // Static, so that the returned reference outlives the call when no tip shows.
    static const std::string none;
    return _tip && _tip->GetGameObject().ActiveSelf() ? _tip->GetText() : none;
}

void TutorialHandGuide::OnLateFrame() {
    if (!_map || !_playerRace) return;
    const float now = Engine::Time::Now();
    const auto shown = std::find_if(_hints.begin(), _hints.end(), [](const Hint& hint) {
        return hint.View && hint.View->GetGameObject().ActiveInHierarchy();
    });
    if (shown != _hints.end()) {
        // Updated before MoveHand, which builds its path from this type.
        if (shown->View->Type() != _shownType) {
            _shownType = shown->View->Type();
            if (_shownType == Core::TutorialType::UPGRADE) Tell(LEVEL_TIP);
        }
        MoveHand(*shown);
    }
    // The type is kept after its hint disappears, so watching starts with the first hint and
    // continues between hints.
    if (_shownType != Core::TutorialType::NONE) WatchForTips();
    ShowTips(now);
}

void TutorialHandGuide::MoveHand(const Hint& hint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!hint.Hand || !hint.Clip || !camera) return;
    std::vector<glm::vec2> points;
    for (const INode* node : PathFor(_shownType)) points.emplace_back(camera->WorldToScreenPoint(node->MyPosition()));
    if (points.empty()) return;
    hint.Clip->SamplePose();
    const glm::vec2 at = HandAt(points, hint.Clip->ClipTime()) + HAND_OFFSET;
    hint.Hand->GetTransform().SetPosition({at.x, at.y, 0.0f});
}

void TutorialHandGuide::WatchForTips() {
    for (const INode* node : _map->Nodes()) {
        if (!IsMine(*node)) continue;
        if (node->IsCanUpgrade()) Tell(UPGRADE_TIP);
        if (!node->IsRestored()) Tell(COOL_DOWN_TIP);
    }
}

void TutorialHandGuide::Tell(const char* tip) {
    // Compares pointers, not text, so a tip must be passed as the same constant each time to be
    // told only once.
    if (std::find(_told.begin(), _told.end(), tip) != _told.end()) return;
    _told.push_back(tip);
    _tips.push_back(tip);
}

void TutorialHandGuide::ShowTips(float now) {
    if (!_tip) return;
    // A tip shown at 10 s holds the line until 14 s; the ones queued meanwhile wait.
    if (_tipSince >= 0.0f && now - _tipSince < TIP_SECONDS) return;
    // Cleared before the queue is checked, so that after an idle spell the next tip appears
    // without waiting.
    _tipSince = -1.0f;
    _tip->GetGameObject().SetActive(!_tips.empty());
    if (_tips.empty()) return;
    _tip->SetText(_tips.front());
    _tips.pop_front();
    _tipSince = now;
}

}  // namespace Gameplay::UI::Tutorial
