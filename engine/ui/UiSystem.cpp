// Canvas registry, draw order and touch routing for the user interface.
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* kObjectName = "UiSystem";

UiSystem* FindIn(const Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* system = root->GetComponent<UiSystem>()) return system;
    return nullptr;
}

// Pre-order walk of the active objects under `object`, stopping at nested canvases.
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->GetComponent<Canvas>()) CollectActive(*child, out);
}

bool TakesTouchAt(const GameObject& object, glm::vec2 point) {
    for (const auto& component : object.Components()) {
        if (auto* button = dynamic_cast<const Button*>(component.get())) {
            auto rect = button->ScreenRect();
            if (button->AcceptsTouches() && rect && rect->Contains(point)) return true;
        } else if (auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            auto rect = graphic->ScreenRect();
            if (graphic->IsTouchTarget() && graphic->IsActiveAndEnabled() && rect &&
                rect->Contains(point))
                return true;
        }
    }
    return false;
}

}  // namespace

UiSystem& UiSystem::Get() {
    if (UiSystem* system = Find()) return *system;
    GameObject& object = GameObject::Create(kObjectName);
    object.MarkSurvivesSceneLoad();
    return object.AddComponent<UiSystem>();
}

UiSystem* UiSystem::Find() {
    SceneManager& scenes = World::Current().Scenes();
    if (UiSystem* system = FindIn(scenes.PersistentScene())) return system;
    return scenes.ActiveScene() ? FindIn(*scenes.ActiveScene()) : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    _canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() const {
    _canvasBuffer.clear();
    // Inserted in place, after every canvas of the same order: as stable as a stable sort, without
    // the scratch buffer one takes.
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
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

GameObject* UiSystem::TouchTargetAt(glm::vec2 point) const {
    const std::vector<GameObject*>& elements = ElementsInDrawOrder();
    auto topmost = std::find_if(elements.rbegin(), elements.rend(),
                                [&](const GameObject* e) { return TakesTouchAt(*e, point); });
    return topmost == elements.rend() ? nullptr : *topmost;
}

Button* UiSystem::ButtonTakingTouchAt(glm::vec2 point) const {
    GameObject* target = TouchTargetAt(point);
    if (!target) return nullptr;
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
    _pressedByFinger.erase(pressed);
    if (button) button->Release(ButtonTakingTouchAt(point) == button);
}

void UiSystem::PointerCancel(int fingerId) {
    auto pressed = _pressedByFinger.find(fingerId);
    if (pressed == _pressedByFinger.end()) return;
    if (pressed->second) pressed->second->Release(false);
    _pressedByFinger.erase(pressed);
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
                if (touch.overUi) PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position); break;
            case TouchPhase::Canceled: PointerCancel(touch.fingerId); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: break;
        }
    }
}

} // namespace Engine
