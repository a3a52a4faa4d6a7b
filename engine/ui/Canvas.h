#pragma once
// The root of a screen-space user interface. Every canvas covers the fixed logical screen
// (1080 x 1920 portrait, origin top-left, y down); the window scales that screen with
// letterboxing, so nothing laid out here changes when the window does. While enabled and active
// the canvas is drawn and takes touches; canvases with a higher sort order are drawn on top.
#include "engine/core/Component.h"
#include "engine/render/LogicalScreen.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas : public Component {
public:
    static Rect ScreenRect() { return {{0.0f, 0.0f}, LogicalScreen::Size()}; }

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    // A canvas coming or going changes which canvas the elements below it belong to.
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortOrder = 0;
};

}  // namespace Engine
