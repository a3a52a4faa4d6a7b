#pragma once
// The World's user-interface hub: it knows the enabled canvases, gives the draw order, and routes
// touches to buttons. One lives on a persistent object that the first canvas creates.
//
// Draw order is hierarchy order: canvases by sort order (then the order they were enabled), and
// inside a canvas parents before children and later siblings on top. Objects inactive in the
// hierarchy, and disabled components, are skipped. A nested canvas is drawn as a canvas of its
// own, not as part of its parent.
//
// Touch routing: the topmost element under a touch that takes touches (a button that accepts
// them, or a graphic marked as a touch target) takes it. The input system asks IsOverUi for each
// new touch, so a touch taken here is marked over the UI and the world does not act on it. A
// press goes to that button, or to the nearest button above a touch-target graphic; the release
// of the same finger clicks when the button is still the one under it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace Engine {

class Button;
class Canvas;
class GameObject;

class UiSystem : public Component {
public:
    // The current World's system, created on first use.
    static UiSystem& Get();
    // The current World's system, or nullptr when no canvas has made one yet.
    static UiSystem* Find();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Both lists are rebuilt at each call in buffers the system keeps (they are asked for on every
    // touch and every drawn frame), so each holds until the next call.
    // Enabled canvases, bottom first.
    const std::vector<Canvas*>& CanvasesInDrawOrder() const;
    // Every object to draw, bottom first: for each canvas, its active descendants (the canvas
    // object itself first).
    const std::vector<GameObject*>& ElementsInDrawOrder() const;

    // The topmost object under `point` that takes touches, or nullptr.
    GameObject* TouchTargetAt(glm::vec2 point) const;
    bool IsOverUi(glm::vec2 point) const { return TouchTargetAt(point) != nullptr; }

    // One finger's touch going down, coming up, or being cancelled (no click).
    void PointerDown(int fingerId, glm::vec2 point);
    void PointerUp(int fingerId, glm::vec2 point);
    void PointerCancel(int fingerId);

    // Installs the input system's hit test.
    void OnCreate() override;
    // Routes this frame's touches.
    void OnFrame() override;

private:
    Button* ButtonTakingTouchAt(glm::vec2 point) const;

    std::vector<Ref<Canvas>> _canvases;
    std::map<int, Ref<Button>> _pressedByFinger;
    mutable std::vector<Canvas*> _canvasBuffer;
    mutable std::vector<GameObject*> _elementBuffer;
};

} // namespace Engine
