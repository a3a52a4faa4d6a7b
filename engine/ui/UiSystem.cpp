// Canvas registry, draw order and touch routing for the user interface.
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr const char* kObjectName = "UiSystem";

// Looks only at the components of the scene's root objects, never at their children, so a system
// placed deeper in a hierarchy is not found and Get would create a second one.
UiSystem* FindIn(const Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* system = root->GetComponent<UiSystem>()) return system;
    return nullptr;
}

// Pre-order walk of the active objects under `object`, stopping at nested canvases.
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    // The parent goes in before its children, so children are drawn over it. The object passed in
    // is not tested for being active; ElementsInDrawOrder starts only from active canvases.
    out.push_back(&object);
    // A nested canvas has its own place in the canvas order, so walking into it here would list
    // its elements twice.
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->GetComponent<Canvas>()) CollectActive(*child, out);
}

}  // namespace

// The created object survives scene loads, so canvases and touch receivers of later scenes
// register with the same system.
UiSystem& UiSystem::Get() {
    if (UiSystem* system = Find()) return *system;
    GameObject& object = GameObject::Create(kObjectName);
    object.MarkSurvivesSceneLoad();
    return object.AddComponent<UiSystem>();
}

// Never creates a system, which lets Canvas::OnDisable call it during teardown. The persistent
// scene is searched first, and null means that neither scene has a system.
UiSystem* UiSystem::Find() {
    SceneManager& scenes = World::Current().Scenes();
    if (UiSystem* system = FindIn(scenes.PersistentScene())) return system;
    return scenes.ActiveScene() ? FindIn(*scenes.ActiveScene()) : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Removing first keeps one entry per canvas and moves a re-enabled canvas to the end, so it is
    // drawn on top of others with the same sort order.
    RemoveCanvas(canvas);
    _canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

// The result is a shared buffer that the next call clears and refills, so callers must not keep
// the reference across another call.
const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() const {
    _canvasBuffer.clear();
    // Inserted in place, after every canvas of the same order: as stable as a stable sort, without
    // the scratch buffer one takes.
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // Canvases registered with orders 0, 5, 0 give {0}, then {0, 5}, then the second 0 goes in
        // at index 1, after its equal and before the 5.
        const auto after = std::upper_bound(_canvasBuffer.begin(), _canvasBuffer.end(), canvas->SortOrder(),
                                            [](auto order, const Canvas* c) { return order < c->SortOrder(); });
        _canvasBuffer.insert(after, canvas.Get());
    }
    return _canvasBuffer;
}

const std::vector<GameObject*>& UiSystem::ElementsInDrawOrder() const {
    _elementBuffer.clear();
    for (Canvas* canvas : CanvasesInDrawOrder()) CollectActive(canvas->GetGameObject(), _elementBuffer);
    return _elementBuffer;
}

// An entry holds either a button or a graphic. Once that component is destroyed this returns null,
// which is how RemoveTouchReceiver recognises stale entries.
const Component* UiSystem::TouchReceiver::Receiver() const {
    if (button) return button.Get();
    return graphic.Get();
}

bool UiSystem::TouchReceiver::TakesTouches() const {
    if (button) return button->AcceptsTouches();
    return graphic && graphic->IsTouchTarget() && graphic->IsActiveAndEnabled();
}

// Needs a live receiver, so callers check TakesTouches first. Canvas and rectangle are kept until
// the element's Transform changes; Canvas calls NoteChange when created or destroyed so that the
// canvas found here is looked up again.
void UiSystem::TouchReceiver::WorkOutLayout() {
    const GameObject& element = Receiver()->GetGameObject();
    if (placed.Holds(element.GetTransform())) return;
    // The loop below stops as soon as a canvas is set, so the previous one has to be cleared or it
    // would be kept.
    canvas = nullptr;
    for (const GameObject* object = &element; object && !canvas; object = object->Parent())
        canvas = object->GetComponent<Canvas>();
    rect = button ? button->ScreenRect() : graphic->ScreenRect();
    placed.Take(element.GetTransform());
}

void UiSystem::AddTouchReceiver(Button& button) { AddTouchReceiver(TouchReceiver{button, nullptr, {}, {}, {}}); }

void UiSystem::AddTouchReceiver(Graphic& graphic) { AddTouchReceiver(TouchReceiver{nullptr, graphic, {}, {}, {}}); }

void UiSystem::AddTouchReceiver(TouchReceiver receiver) {
    RemoveTouchReceiver(*receiver.Receiver());
    _receivers.push_back(std::move(receiver));
}

void UiSystem::RemoveTouchReceiver(const Component& receiver) {
    std::erase_if(_receivers, [&](const TouchReceiver& r) {
        const Component* component = r.Receiver();
        return !component || component == &receiver;
    });
}

GameObject* UiSystem::TouchTargetAt(glm::vec2 point) const {
    const TouchReceiver* topmost = nullptr;
    for (TouchReceiver& receiver : _receivers) {
        if (!receiver.TakesTouches()) continue;
        receiver.WorkOutLayout();
        if (!receiver.rect || !receiver.rect->Contains(point)) continue;
        // DrawnAfter looks both canvases up in the draw order, which lists only active and enabled
        // ones, so others must be ruled out first.
        if (!receiver.canvas || !receiver.canvas->IsActiveAndEnabled()) continue;
        // A button and a graphic on one object compare as equal and the first registered stays;
        // either way the same object is returned.
        if (!topmost || DrawnAfter(receiver, *topmost)) topmost = &receiver;
    }
    return topmost ? &topmost->Receiver()->GetGameObject() : nullptr;
}

bool UiSystem::DrawnAfter(const TouchReceiver& upper, const TouchReceiver& lower) const {
    if (upper.canvas.Get() != lower.canvas.Get()) {
        const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
        return std::find(canvases.begin(), canvases.end(), upper.canvas.Get()) >
               std::find(canvases.begin(), canvases.end(), lower.canvas.Get());
    }
    // In one canvas the draw order is the pre-order of its tree: that of the child-index paths.
    const GameObject& root = upper.canvas->GetGameObject();
    PathFrom(root, upper.Receiver()->GetGameObject(), _upperPath);
    PathFrom(root, lower.Receiver()->GetGameObject(), _lowerPath);
    // A path that is a prefix of another sorts first: {0} < {0, 2} < {1}, so a child lies over its
    // parent and a later sibling lies over the whole subtree of an earlier one.
    return std::lexicographical_compare(_lowerPath.begin(), _lowerPath.end(), _upperPath.begin(), _upperPath.end());
}

// `root` must be `object` itself or one of its ancestors, or the walk would run past the top of
// the tree. The second child of root's first child pushes 1, then 0, and is reversed to {0, 1};
// root itself gives an empty path.
void UiSystem::PathFrom(const GameObject& root, const GameObject& object, std::vector<size_t>& path) {
    path.clear();
    for (const GameObject* o = &object; o != &root; o = o->Parent()) {
        const auto& siblings = o->Parent()->Children();
        const auto at = std::find_if(siblings.begin(), siblings.end(), [o](const auto& c) { return c.get() == o; });
        path.push_back(static_cast<size_t>(at - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
}

Button* UiSystem::ButtonTakingTouchAt(glm::vec2 point) const {
    GameObject* target = TouchTargetAt(point);
    if (!target) return nullptr;
    // The topmost target may be a graphic inside a button, which then counts as that button. A
    // panel with no button above it gives null, so it blocks the buttons drawn below it.
    Button* button = target->GetComponentInParent<Button>();
    return button && button->AcceptsTouches() ? button : nullptr;
}

void UiSystem::PointerDown(int fingerId, glm::vec2 point) {
    Button* button = ButtonTakingTouchAt(point);
    if (!button) return;
    button->Press();
    _pressedByFinger[fingerId] = Ref<Button>(button);
}

void UiSystem::PointerUp(int fingerId, glm::vec2 point) {
    auto pressed = _pressedByFinger.find(fingerId);
    if (pressed == _pressedByFinger.end()) return;
    Button* button = pressed->second.Get();
    // The entry is erased before Release, because Click listeners run there and may change the
    // system's state; the iterator is not used afterwards.
    _pressedByFinger.erase(pressed);
    // The release counts as over only if the pressed button is still the one on top at this point.
    // Sliding onto another button clicks neither.
    if (button) button->Release(ButtonTakingTouchAt(point) == button);
}

void UiSystem::PointerCancel(int fingerId) {
    auto pressed = _pressedByFinger.find(fingerId);
    if (pressed == _pressedByFinger.end()) return;
    if (pressed->second) pressed->second->Release(false);
    _pressedByFinger.erase(pressed);
}

// A button counts as pressable when a touch at its centre would reach it, so one whose centre is
// covered by a panel is left out. Each candidate costs a full pass over the receivers.
std::vector<std::pair<Button*, Rect>> UiSystem::PressableButtons() const {
    std::vector<std::pair<Button*, Rect>> pressable;
    for (TouchReceiver& receiver : _receivers) {
        if (!receiver.button || !receiver.TakesTouches()) continue;
        receiver.WorkOutLayout();
        if (receiver.rect && ButtonTakingTouchAt(receiver.rect->Center()) == receiver.button.Get())
            pressable.emplace_back(receiver.button.Get(), *receiver.rect);
    }
    return pressable;
}

// A focused button that is covered or disabled reads as no focus, but `_focused` is kept, so the
// focus returns once the button is pressable again.
Button* UiSystem::FocusedButton() const {
    Button* focused = _focused.Get();
    if (!focused) return nullptr;
    for (const auto& [button, rect] : PressableButtons())
        if (button == focused) return focused;
    return nullptr;
}

// Returns whether the key was used: an arrow that finds no button, or a confirm key without a
// focused button, is left to others. Up is negative because y points down.
bool UiSystem::TakeKey(const std::string& key) {
    if (key == "Up") return MoveFocus({0.0f, -1.0f});
    if (key == "Down") return MoveFocus({0.0f, 1.0f});
    if (key == "Left") return MoveFocus({-1.0f, 0.0f});
    if (key == "Right") return MoveFocus({1.0f, 0.0f});
    if (key != "Return" && key != "Keypad Enter" && key != "Space") return false;
    Button* focused = FocusedButton();
    return focused && focused->TryClick();
}

// From the focused button, the nearest one ahead in `direction`, a step to the side counting
// twice a step ahead; without a focus, the top-left button (the top row first).
bool UiSystem::MoveFocus(glm::vec2 direction) {
    const std::vector<std::pair<Button*, Rect>> pressable = PressableButtons();
    Button* focused = FocusedButton();
    const Rect* from = nullptr;
    for (const auto& [button, rect] : pressable)
        if (button == focused) from = &rect;
    Button* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& [button, rect] : pressable) {
        // One pixel down weighs as much as four across, and the lowest score wins: a centre at
        // (540, 400) scores 2140 and beats (200, 600) with 2600.
        float score = rect.Center().y * 4.0f + rect.Center().x;
        if (from) {
            const glm::vec2 offset = rect.Center() - from->Center();
            const float ahead = glm::dot(offset, direction);
            if (button == focused || ahead <= 1.0f) continue;
            // The cross product gives the sideways distance. Moving right, an offset of (100, 30)
            // scores 100 + 2 * 30 = 160 and loses to (150, 0) with 150.
            score = ahead + 2.0f * std::abs(offset.x * direction.y - offset.y * direction.x);
        }
        if (!best || score < bestScore) {
            best = button;
            bestScore = score;
        }
    }
    if (!best) return false;
    _focused = Ref<Button>(best);
    return true;
}

void UiSystem::OnCreate() {
    // The watch keeps a destroyed system from being asked; a later one installs its own test.
    World::Current().GetInput().SetUiHitTest(
        [this, alive = Observe()](glm::vec2 point) { return alive.IsAlive() && IsOverUi(point); });
}

void UiSystem::OnFrame() {
    const InputSystem& input = World::Current().GetInput();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        switch (touch.phase) {
        case TouchPhase::Began:
            // A touch that began off the interface gets no entry in `_pressedByFinger`, so
            // PointerUp and PointerCancel ignore it even when it ends over a button.
            if (touch.overUi) PointerDown(touch.fingerId, touch.position);
            break;
        case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position); break;
        case TouchPhase::Canceled: PointerCancel(touch.fingerId); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: break;
        }
    }
}

}  // namespace Engine
