// Colour properties of a material instance.
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

// Keeps two built-in colours in fields and all other named colours in a list searched from the
// front. Reads and writes both go through Find, whose template parameter carries the constness of
// the material into the returned pointer.
Material::Material() : Material(Color(1, 1, 1, 1)) {}

Material::Material(Color albedo, Color emission) : _albedo(albedo), _emission(emission) {}

template <typename Self>
auto* Material::Find(Self& material, std::string_view property) {
    // The built-in names are always found, so HasProperty is true for them even before any
    // SetColor.
    if (property == ColorProperty) return &material._albedo;
    if (property == EmissionProperty) return &material._emission;
    auto& others = material._others;
    const auto found = std::find_if(others.begin(), others.end(), [&](const auto& p) { return p.first == property; });
    return found == others.end() ? nullptr : &found->second;
}

bool Material::HasProperty(std::string_view property) const { return Find(*this, property) != nullptr; }

Color Material::GetColor(std::string_view property) const {
    const Color* color = Find(*this, property);
    return color ? *color : Color(0.0f);
}

void Material::SetColor(std::string_view property, Color color) {
    if (Color* found = Find(*this, property))
        *found = color;
    else
        _others.emplace_back(std::string(property), color);
}

}  // namespace Engine
