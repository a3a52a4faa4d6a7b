#pragma once
// The highlight of a model: while the component is enabled (SetEnabled), the renderer draws the
// silhouette of every mesh on this object and its children, enlarged by `width` logical pixels,
// in `color`, under the model.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

class Outline : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Width() const { return _width; }
    void SetWidth(float pixels) { _width = pixels; }

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _width = 6.0f;
};

}  // namespace Engine
