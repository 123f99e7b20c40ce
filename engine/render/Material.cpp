/*
 * Stores shader properties in one map per type. Setters and getters pass names through Canonical
 * first, so an alias and its full name share one entry. Reading a missing property gives zero,
 * clear or null and adds nothing.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
    name = shader;
    colors_["_BaseColor"] = Color::white();
    colors_["_EmissionColor"] = Color::black();
    // Only the starting value: isTransparent reads this float and not the shader name, so a later
    // SetFloat can change the result.
    floats_["_Surface"] = (shader == "Transparent" || shader == "Particles") ? 1.0f : 0.0f;
    floats_["_Smoothness"] = 0.5f;
    floats_["_Metallic"] = 0.0f;
    floats_["_Blend"] = 0.0f;
}

std::string Material::Canonical(const std::string& property) {
    if (property == "_Color") return "_BaseColor";
    if (property == "_MainTex") return "_BaseMap";
    return property;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[Canonical(property)] = value;
}
float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(Canonical(property));
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetColor(const std::string& property, Color value) {
    colors_[Canonical(property)] = value;
}
Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(Canonical(property));
    return it == colors_.end() ? Color::clear() : it->second;
}
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    textures_[Canonical(property)] = std::move(value);
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(Canonical(property));
    return it == textures_.end() ? nullptr : it->second;
}
bool Material::HasProperty(const std::string& property) const {
    const std::string p = Canonical(property);
    // A texture set to null still counts, because its entry stays in the map.
    return floats_.count(p) || colors_.count(p) || textures_.count(p);
}

bool Material::isTransparent() const {
    // A queue of zero or more overrides the surface: 2999 is opaque even with "_Surface" at 1.
    if (renderQueue >= 0) return renderQueue >= 3000;
    return GetFloat("_Surface") >= 0.5f;
}

}  // namespace Engine
