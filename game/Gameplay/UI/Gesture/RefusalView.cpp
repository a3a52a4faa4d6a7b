// The refusal marks: which look a reason gets, and where and how long a mark shows.
#include "Gameplay/UI/Gesture/RefusalView.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Gameplay::UI::Gesture {

using Core::SendRefusal;
using Core::UpgradeRefusal;
using Services::Events::GestureRefusedEvent;

namespace {
using RefusalBus = Services::Events::EventBus<GestureRefusedEvent>;
// Each refused gesture claims the next mark from a fixed pool, in rotation. The handler sets the
// mark's ring, cross and word from the reason and records the node and the time in _showing;
// OnLateFrame then keeps the mark over its node and hides it when its time is up. _marks and
// _showing share their indices, so SetMarks must size them together. Setup supplies the map,
// without which no node is found and no mark appears.
constexpr float SHAKES_PER_SECOND = 7.0f;
}  // namespace

void RefusalView::SetMarks(std::vector<Mark> marks) {
    _marks = std::move(marks);
    _showing.assign(_marks.size(), Showing{});
    for (const Mark& mark : _marks)
        if (mark.Root) mark.Root->SetActive(false);
}

void RefusalView::Setup(Map::MapController& map, const Services::Data::GameSettings::MapSettings& settings) {
    _map = map;
    _raceColors = settings.NodeSettings.RaceSettings;
}

void RefusalView::OnEnable() { RefusalBus::AddListener(this, &RefusalView::OnGestureRefusedHandler); }

void RefusalView::OnDisable() { RefusalBus::RemoveListener(this, &RefusalView::OnGestureRefusedHandler); }

std::string RefusalView::WordFor(const GestureRefusedEvent& evt) {
    // An upgrade reason wins; the send reason is read only when the upgrade gives no word.
    switch (evt.UpgradeReason) {
    case UpgradeRefusal::TOO_FEW_UNITS: return "NOT ENOUGH";
    case UpgradeRefusal::TOP_LEVEL: return "MAX LEVEL";
    case UpgradeRefusal::BASE_LEVEL: return "NOT READY";
    case UpgradeRefusal::NOT_UPGRADABLE: return "NO UPGRADES";
    default: break;
    }
    switch (evt.SendReason) {
    case SendRefusal::TOO_FEW_UNITS: return "TOO FEW";
    case SendRefusal::BASE_LEVEL: return "NOT READY";
    case SendRefusal::NOT_OWN_NODE: return "NOT YOURS";
    // COOLING_DOWN and NO_PATH land here on purpose of the look: the ring and the cross stand for
    // them, and the empty word hides the text.
    default: return {};
    }
}

// A route that does not exist is answered on the target the finger let go over; every other
// refusal on the node that refused.
void RefusalView::OnGestureRefusedHandler(const GestureRefusedEvent& evt) {
    // Also keeps the modulo below from dividing by zero.
    if (_marks.empty()) return;
    const bool noPath = evt.SendReason == SendRefusal::NO_PATH;
    const int at = noPath ? evt.TargetIndex : evt.NodeIndex;
    Map::INode* node = NodeAt(at);
    if (!node) return;
    const size_t slot = _next;
    // With 3 marks the slots run 0, 1, 2, 0, so a fourth quick refusal takes over the oldest mark
    // even if it is still showing.
    _next = (_next + 1) % _marks.size();
    const Mark& mark = _marks[slot];
    if (!mark.Root) return;
    const bool cooling = evt.SendReason == SendRefusal::COOLING_DOWN;
    const std::string word = WordFor(evt);
    // Every part is switched on or off each time, because a reused mark still carries the look of
    // its previous refusal.
    if (mark.Ring) mark.Ring->SetActive(cooling);
    if (mark.RingBand) mark.RingBand->SetColor(RingColor(node->MyOwner()));
    if (mark.Cross) mark.Cross->SetActive(noPath);
    if (mark.Word) {
        mark.Word->GetGameObject().SetActive(!word.empty());
        mark.Word->SetText(word);
    }
    _showing[slot] = {at, Engine::Time::Now()};
    mark.Root->SetActive(true);
    // Placed at once, or the mark could appear where it last stood. The age is 0 here, so it
    // starts exactly centred.
    Place(mark, _showing[slot], _showing[slot].Since);
}

std::vector<int> RefusalView::ShownAtNodes() const {
    std::vector<int> nodes;
    for (size_t i = 0; i < _marks.size(); ++i)
        if (_showing[i].NodeIndex >= 0) nodes.push_back(_showing[i].NodeIndex);
    return nodes;
}

void RefusalView::OnLateFrame() {
    const float now = Engine::Time::Now();
    for (size_t i = 0; i < _marks.size(); ++i) {
        Showing& showing = _showing[i];
        if (showing.NodeIndex < 0 || !_marks[i].Root) continue;
        // The mark also goes early if its node can no longer be found. An index of -1 marks the
        // slot as idle for this loop and for ShownAtNodes.
        if (now - showing.Since >= SHOW_SECONDS || !NodeAt(showing.NodeIndex)) {
            showing.NodeIndex = -1;
            _marks[i].Root->SetActive(false);
            continue;
        }
        Place(_marks[i], showing, now);
    }
}

// Over the node's centre, swinging side to side while the shake lasts and dying away.
void RefusalView::Place(const Mark& mark, const Showing& showing, float now) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    Map::INode* node = NodeAt(showing.NodeIndex);
    auto* layout = mark.Root->GetComponent<Engine::RectTransform>();
    if (!camera || !node || !layout) return;
    const float age = now - showing.Since;
    // Falls evenly from 1 to 0 over SHAKE_SECONDS; the clamp keeps it at 0 afterwards, so the mark
    // then rests at the centre instead of swinging wider again.
    const float fade = std::max(0.0f, 1.0f - age / SHAKE_SECONDS);
    // 6.2831853 is a full turn in radians, giving 7 swings a second; the first peak comes after
    // 1/28 s, about 0.036 s.
    const float swing = SHAKE_PIXELS * fade * std::sin(age * SHAKES_PER_SECOND * 6.2831853f);
    const glm::vec3 centre = camera->WorldToScreenPoint(node->MyPosition());
    layout->SetAnchoredPosition({centre.x + swing, centre.y});
}

Map::INode* RefusalView::NodeAt(int index) const {
    // Events carry plain indices, so a negative or too large one yields null, as does a missing
    // map; callers must test the result.
    if (!_map || index < 0 || static_cast<size_t>(index) >= _map->Nodes().size()) return nullptr;
    return _map->Nodes()[static_cast<size_t>(index)];
}

Engine::Color RefusalView::RingColor(Core::RaceType owner) const {
    for (const auto& race : _raceColors)
        if (race.Race == owner) return race.HexAlbedoColor;
    // An owner without an entry in the race settings gets the word colour.
    return WORD_COLOR;
}

}  // namespace Gameplay::UI::Gesture
