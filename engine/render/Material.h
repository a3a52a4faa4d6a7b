#pragma once
// The surface of one material slot of a renderer: colour properties by name. Each renderer owns
// its own instances, so recolouring one unit never recolours another. "_Color" is the albedo
// (opaque white unless set), "_Emission" the light the surface gives off (black unless set).
//
// The two the renderer reads for every triangle, and that the colour tweens of nodes and units
// write every frame, are kept in place; any other name goes to a short list.
#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Material {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionProperty = "_Emission";

    Material();
    explicit Material(Color albedo, Color emission = Color(0, 0, 0, 1));

    bool HasProperty(std::string_view property) const;
    // A property never set reads as transparent black.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

    Color Albedo() const { return _albedo; }
    Color Emission() const { return _emission; }

private:
    // The colour of that name in `material`, or null when it was never set.
    template <typename Self>
    static auto* Find(Self& material, std::string_view property);

    Color _albedo;
    Color _emission;
    std::vector<std::pair<std::string, Color>> _others;
};

}  // namespace Engine
