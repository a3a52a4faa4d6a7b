// The node overlay's counters, indicators and the rate-limited swords animation.
#include "Gameplay/Map/NodeUI.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Gameplay::Map {

namespace {
// Turns a node's state into what its overlay shows, and places that overlay on the screen.
// SetParts must come before Init, which subscribes to the swords and hides what should not show
// yet; after that the update methods write counts, levels, colours and timers into the parts. Each
// part may be absent and is checked before use. Per-frame work is small: OnFrame drains the
// cool-down ring, and OnLateFrame moves the overlay once the camera has moved. Combat positions
// are kept in world space too, so that a sword strike can be reported where the fight is.
void SetShown(const Engine::Component* element, bool isShown) {
    if (element) element->GetGameObject().SetActive(isShown);
}

// A BASE node only develops, into SIMPLE: the player reads it as that level already.
int ShownLevel(int level) {
    using Units::Extensions::WarriorLevelExtension;
    return std::max(level, WarriorLevelExtension::ConvertLevelToInt(Core::WarriorLevel::SIMPLE));
}
}  // namespace

void NodeUI::SetParts(const Parts& parts) {
    _parts = parts;
    // The authored width is remembered here, since compacting overwrites it and SetCompactLabel
    // needs it to restore the full label. The counter must still have that width when the parts
    // are set.
    if (_parts.Counter) _fullCounterWidth = _parts.Counter->SizeDelta().x;
}

void NodeUI::Init(const std::vector<NodeUIConfig>& nodeUIConfigs, Engine::Camera* mainCamera) {
    // A second pass would subscribe the sword handler again and replace the colours and camera in
    // use.
    if (!_isInit) {
        _settings = nodeUIConfigs;
        _mainCamera = mainCamera;
        SetShown(_parts.ProgressBarOutline.Get(), false);
        if (_parts.UnitCounterProgressBar)
            _counterGradient = _parts.UnitCounterProgressBar->GetComponent<Engine::UiGradient>();
        // SetOwnerColor skips an owner equal to this one, so a node that starts without an owner
        // keeps its authored tint.
        _previousOwner = Core::RaceType::NONE;
        if (_parts.SwordsAnimationProvider)
            _parts.SwordsAnimationProvider->SwordCollisionEvent.Add(this, &NodeUI::OnSwordCollisionHandler);
        EnableSwordsAnimation(false);
        EnabledRestoreTimer(false);
    }
    _isInit = true;
}

void NodeUI::OnDestroy() {
    // Undoes the subscription made in Init, so the provider's event holds no handler of a
    // destroyed overlay.
    if (_parts.SwordsAnimationProvider)
        _parts.SwordsAnimationProvider->SwordCollisionEvent.Remove(this, &NodeUI::OnSwordCollisionHandler);
}

void NodeUI::FitToHex(const glm::vec3& hexCentre, float hexWidth) {
    if (!_mainCamera) return;
    // Projecting the hex's left and right edges measures its width in screen pixels with the
    // camera's zoom and perspective included.
    const glm::vec3 halfAcross{hexWidth * 0.5f, 0.0f, 0.0f};
    const float onScreen = _mainCamera->WorldToScreenPoint(hexCentre + halfAcross).x -
                           _mainCamera->WorldToScreenPoint(hexCentre - halfAcross).x;
    // The scale never exceeds the authored size: 184 pixels give 184 / 230 = 0.8, 115 pixels would
    // give 0.5 and are held at 0.75, and 300 pixels give 1. It replaces whatever scale the label
    // had before.
    SetLabelScale(std::clamp(onScreen / REFERENCE_HEX_WIDTH, MIN_FIT_SCALE, 1.0f));
}

void NodeUI::FollowPoint(const glm::vec3& world) {
    _followed = world;
    PlaceOverFollowedPoint();
}

void NodeUI::PlaceOverFollowedPoint() {
    if (!_mainCamera || !_followed) return;
    // Records the camera pose this placement belongs to; without it OnLateFrame would find the
    // stamp out of date and place the overlay again every frame.
    _placedFor.Take(_mainCamera->GetTransform());
    const glm::vec3 screen = _mainCamera->WorldToScreenPoint(*_followed);
    // The projected depth is dropped, as the overlay lies flat on the canvas.
    GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

// Runs after the camera has taken this frame's pose; a still camera costs a few comparisons of
// change counts.
void NodeUI::OnLateFrame() {
    if (!_mainCamera || !_followed) return;
    if (!_placedFor.Holds(_mainCamera->GetTransform())) PlaceOverFollowedPoint();
}

// One axis is enough, because SetLabelScale gives x and y the same value.
float NodeUI::LabelScale() const { return GetTransform().LocalScale().x; }

void NodeUI::SetLabelScale(float scale) { GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f)); }

void NodeUI::SetCompactLabel(bool isCompact) {
    _isCompact = isCompact;
    if (_parts.LevelBadge) _parts.LevelBadge->SetActive(!isCompact);
    SetShown(_parts.CompactLevel.Get(), isCompact);
    // The count moves over to leave the compact level its column.
    if (auto* count = _parts.UnitCount ? _parts.UnitCount->GetComponent<Engine::RectTransform>() : nullptr) {
        const float room = isCompact ? _parts.CompactLevelWidth : 0.0f;
        // Narrowing by the room and shifting by half of it frees space on the left only. With a
        // centred pivot and a room of 20, both edges come in by 10 and the shift of 10 puts the
        // right edge back. A full label has a room of 0, which resets both values.
        count->SetSizeDelta({-room, count->SizeDelta().y});
        count->SetAnchoredPosition({room * 0.5f, count->AnchoredPosition().y});
    }
    if (_parts.Counter) {
        const float width = isCompact ? _parts.CompactCounterWidth : _fullCounterWidth;
        _parts.Counter->SetSizeDelta({width, _parts.Counter->SizeDelta().y});
    }
}

Engine::Rect NodeUI::LabelRect() const {
    // With no counter there is nothing to measure, so the label counts as a point of no size at
    // the overlay's position.
    if (!_parts.Counter) return {GetTransform().Position(), glm::vec2(0.0f)};
    Engine::Rect rect = _parts.Counter->ScreenRect();
    if (_parts.LevelBadge && !_isCompact)
        if (const auto* badge = _parts.LevelBadge->GetComponent<Engine::RectTransform>()) {
            const Engine::Rect other = badge->ScreenRect();
            // The smallest box around both parts: a counter from x 10 to 110 and a badge from 90
            // to 130 give 10 to 130. The size is the far corner less the near one.
            const glm::vec2 low = glm::min(rect.position, other.position);
            rect = {low, glm::max(rect.Max(), other.Max()) - low};
        }
    return rect;
}

void NodeUI::UpdateUnitCount(int amount, int maxValue) {
    // Both sides are made floats first, since integer division would leave the bar empty until the
    // node is full: 15 of 60 must give 0.25.
    if (_parts.UnitCounterProgressBar)
        _parts.UnitCounterProgressBar->SetFillAmount(static_cast<float>(amount) / static_cast<float>(maxValue));
    if (_parts.UnitCount) _parts.UnitCount->SetText(fmt::format("{0}", amount));
}

void NodeUI::UpdateLevel(int level) {
    const std::string shown = fmt::format("{0}", ShownLevel(level));
    // Both texts are written whichever one is visible, so switching between full and compact needs
    // no refresh of the level.
    if (_parts.Level) _parts.Level->SetText(shown);
    if (_parts.CompactLevel) _parts.CompactLevel->SetText(shown);
}

void NodeUI::EnableViewInfo(bool isActive) {
    if (_parts.InfoRoot) _parts.InfoRoot->SetActive(isActive);
}

// Returns the first entry for the owner, or null when there is none. The pointer leads into
// _settings, so it must not be kept past a change of that list.
const NodeUI::NodeUIConfig* NodeUI::FindSettings(Core::RaceType owner) const {
    const auto found = std::find_if(_settings.begin(), _settings.end(),
                                    [owner](const NodeUIConfig& config) { return config.Type == owner; });
    return found == _settings.end() ? nullptr : &*found;
}

void NodeUI::SetOwnerColor(Core::RaceType owner) {
    const NodeUIConfig* settings = FindSettings(owner);
    // An owner without colours is not remembered either, so the tint and _previousOwner keep
    // matching each other.
    if (!settings || owner == _previousOwner) return;
    if (_counterGradient) {
        _counterGradient->SetColor1(settings->RaceColorUI.Evaluate(0.0f));
        _counterGradient->SetColor2(settings->RaceColorUI.Evaluate(1.0f));
    }
    if (_parts.RestoreRing) _parts.RestoreRing->SetColor(settings->RaceColorUI.Evaluate(1.0f));
    // Remembered only once the colours are applied, so that repeated calls for the same owner cost
    // just the lookup.
    _previousOwner = owner;
}

void NodeUI::EnableUpgradeIndicator(bool isActive, Core::RaceType owner) {
    if (_parts.UpgradeIndicator) _parts.UpgradeIndicator->SetEnabled(isActive);
    SetShown(_parts.ProgressBarOutline.Get(), isActive);
    // Leaves before the colours are looked up, so hiding works for an owner that has none.
    if (!isActive) return;
    const NodeUIConfig* settings = FindSettings(owner);
    if (!settings)
        throw std::invalid_argument("The node overlay has no colours for the race " + std::string(Core::NameOf(owner)) +
                                    ".");
    if (_parts.ProgressBarOutline) _parts.ProgressBarOutline->SetColor(settings->UpgradeProgressBarColorOutline);
}

// Starts or ends a cool-down, whose length is not known yet. Clearing the length makes the ring
// full and lets the next UpdateRestoredTimer call set it.
void NodeUI::EnabledRestoreTimer(bool isActive) {
    SetShown(_parts.RestoreTimer.Get(), isActive);
    if (_parts.RestoreClock) _parts.RestoreClock->SetActive(isActive);
    // Shown again while still cooling (the node's model was replaced), the ring keeps its length.
    if (isActive && !_isCooling) _coolDownLength = 0.0f;
    _isCooling = isActive;
    if (_parts.RestoreRing) _parts.RestoreRing->SetFillAmount(RestoreRingFill());
}

void NodeUI::UpdateRestoredTimer(int time) {
    if (_parts.RestoreTimer) _parts.RestoreTimer->SetText(fmt::format("{0}s", time));
    // Only the first time told sets the length, while the end moves with each call. Told 10 and
    // later 4, the length stays 10 and the ring shows 4 / 10 = 0.4.
    if (_coolDownLength <= 0.0f) _coolDownLength = static_cast<float>(time);
    _coolDownEnd = Engine::Time::Now() + static_cast<float>(time);
    if (_parts.RestoreRing) _parts.RestoreRing->SetFillAmount(RestoreRingFill());
}

float NodeUI::RestoreRingFill() const {
    // A length not yet told counts as a full ring, which also avoids dividing by zero.
    if (_coolDownLength <= 0.0f) return 1.0f;
    return std::clamp((_coolDownEnd - Engine::Time::Now()) / _coolDownLength, 0.0f, 1.0f);
}

void NodeUI::OnFrame() {
    // UpdateRestoredTimer brings whole seconds only; recomputing the fill each frame makes the
    // ring move smoothly between them.
    if (_isCooling && _parts.RestoreRing) _parts.RestoreRing->SetFillAmount(RestoreRingFill());
}

void NodeUI::PlayCombatAnimation(const glm::vec3& drawPosition) {
    // Despite its name, the field holds the earliest time the next animation may start. With a
    // delay of 2, playing at 10 stores 12, so a call at 11 is ignored and one at 12 plays.
    if (Engine::Time::Now() < _lastCombatAnimationTime) return;
    _lastCombatAnimationTime = Engine::Time::Now() + _swordAnimationDelay;
    // Placed before being shown, so the swords do not appear at the previous fight's position.
    SetSwordsDrawPosition(drawPosition);
    EnableSwordsAnimation(true);
    StartRoutine(HideSwordsAfterDelayAsync());
}

Engine::Task NodeUI::HideSwordsAfterDelayAsync() {
    // Waits as long as the gap PlayCombatAnimation enforces, so the two must keep using the same
    // delay.
    co_await Engine::Delay(_swordAnimationDelay);
    EnableSwordsAnimation(false);
}

void NodeUI::SetSwordsDrawPosition(const glm::vec3& drawPosition) {
    if (_mainCamera && _parts.SwordsAnimationProvider) {
        const glm::vec3 screen = _mainCamera->WorldToScreenPoint(drawPosition);
        _parts.SwordsAnimationProvider->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    }
    // Kept in world space, and even without a camera, because OnSwordCollisionHandler reports this
    // point rather than the screen position.
    _swordCollisionPoint = drawPosition;
}

void NodeUI::EnableSwordsAnimation(bool isActive) { SetShown(_parts.SwordsAnimationProvider.Get(), isActive); }

void NodeUI::OnSwordCollisionHandler() {
    Services::Events::SwordCollisionEvent hit;
    // The height is fixed and the fight's own is ignored: a fight at (3, 0.2, 5) is reported at
    // (3, 1, 5).
    hit.Position = {_swordCollisionPoint.x, _swordHitVerticalOffset, _swordCollisionPoint.z};
    Services::Events::EventBus<Services::Events::SwordCollisionEvent>::RaiseRegistrationInfo(hit);
}

}  // namespace Gameplay::Map
