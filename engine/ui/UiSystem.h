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
//
// Keys: the arrow keys move a focus between the buttons a tap could press now (shown, taking
// touches, nothing above their centre), to the nearest one in the arrow's direction; the first
// arrow focuses the top-left one. Enter and Space press the focused button, as a click would. A
// touch leaves the focus where it is; a focused button that goes away takes the focus with it.
//
// A level's interface has hundreds of elements and only a handful that take touches, so those
// register themselves while they are active and enabled, and a touch is tested against them
// alone. Each keeps its rectangle and canvas, worked out again only when a transform on its chain
// up to the root has changed; the draw order is worked out only between elements that are both
// under the touch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformChainStamp.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Button;
class Canvas;
class GameObject;
class Graphic;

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

    // Buttons, and graphics marked as touch targets, while active and enabled.
    void AddTouchReceiver(Button& button);
    void AddTouchReceiver(Graphic& graphic);
    void RemoveTouchReceiver(const Component& receiver);

    // The topmost object under `point` that takes touches, or nullptr.
    GameObject* TouchTargetAt(glm::vec2 point) const;
    bool IsOverUi(glm::vec2 point) const { return TouchTargetAt(point) != nullptr; }

    // One finger's touch going down, coming up, or being cancelled (no click).
    void PointerDown(int fingerId, glm::vec2 point);
    void PointerUp(int fingerId, glm::vec2 point);
    void PointerCancel(int fingerId);

    // A key by its name ("Up", "Down", "Left", "Right", "Return", "Space"); false when it is
    // none of the menu keys, or there was nothing to move to or press.
    bool TakeKey(const std::string& key);
    // The button the keys would press, while it still could be pressed; nullptr for none.
    Button* FocusedButton() const;

    // Installs the input system's hit test.
    void OnCreate() override;
    // Routes this frame's touches.
    void OnFrame() override;

private:
    struct TouchReceiver {
        Ref<Button> button;  // one of the two is set
        Ref<Graphic> graphic;
        TransformChainStamp placed;  // what the rectangle and the canvas come from
        std::optional<Rect> rect;
        Ref<Canvas> canvas;  // the nearest one at or above the element

        const Component* Receiver() const;
        bool TakesTouches() const;
        void WorkOutLayout();
    };

    void AddTouchReceiver(TouchReceiver receiver);
    Button* ButtonTakingTouchAt(glm::vec2 point) const;
    // The buttons a tap would press now, with their rectangles.
    std::vector<std::pair<Button*, Rect>> PressableButtons() const;
    bool MoveFocus(glm::vec2 direction);
    // Whether `upper` is drawn after `lower`; both are under canvases that are drawn.
    bool DrawnAfter(const TouchReceiver& upper, const TouchReceiver& lower) const;
    // Child indices from `root` down to `object`, into `path`.
    static void PathFrom(const GameObject& root, const GameObject& object, std::vector<size_t>& path);

    std::vector<Ref<Canvas>> _canvases;
    mutable std::vector<TouchReceiver> _receivers;
    mutable std::vector<size_t> _upperPath, _lowerPath;
    std::map<int, Ref<Button>> _pressedByFinger;
    Ref<Button> _focused;
    mutable std::vector<Canvas*> _canvasBuffer;
    mutable std::vector<GameObject*> _elementBuffer;
};

}  // namespace Engine
