// Colour properties of a material instance.
#include "engine/render/Material.h"

namespace Engine {

Material::Material() : Material(Color(1, 1, 1, 1)) {}

Material::Material(Color albedo, Color emission) {
    _colors[ColorProperty] = albedo;
    _colors[EmissionProperty] = emission;
}

bool Material::HasProperty(const std::string& property) const {
    return _colors.contains(property);
}

Color Material::GetColor(const std::string& property) const {
    auto found = _colors.find(property);
    return found == _colors.end() ? Color(0.0f) : found->second;
}

void Material::SetColor(const std::string& property, Color color) { _colors[property] = color; }

} // namespace Engine
