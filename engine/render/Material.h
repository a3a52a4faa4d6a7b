#pragma once
// The surface of one material slot of a renderer: colour properties by name. Each renderer owns
// its own instances, so recolouring one unit never recolours another. "_Color" is the albedo
// (opaque white unless set), "_Emission" the light the surface gives off (black unless set).
#include "engine/core/Color.h"

#include <map>
#include <string>

namespace Engine {

class Material {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionProperty = "_Emission";

    Material();
    explicit Material(Color albedo, Color emission = Color(0, 0, 0, 1));

    bool HasProperty(const std::string& property) const;
    // A property never set reads as transparent black.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color color);

    Color Albedo() const { return GetColor(ColorProperty); }
    Color Emission() const { return GetColor(EmissionProperty); }

private:
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Engine
