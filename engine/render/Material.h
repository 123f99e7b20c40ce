#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace Engine {

// Shader properties by name. The lit shader reads "_BaseColor" (alias "_Color"), the main
// texture "_BaseMap" (alias "_MainTex"), "_EmissionColor" and "_Surface" (1: see-through,
// blended by alpha); other floats ("_Smoothness", "_Blend", ...) are kept for whoever reads
// them. Copying a material (the template of a see-through twin) copies every property.
class Material : public Object {
public:
    // "Standard" (lit), "Unlit", "Particles" (unlit, additive), "Transparent" (unlit, blended).
    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string shader;
    int renderQueue = -1;  // -1: by the surface type

    Color color() const { return GetColor("_BaseColor"); }
    void SetColor(Color c) { SetColor("_BaseColor", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_BaseMap"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_BaseMap", std::move(t)); }

    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, float(value)); }
    int GetInt(const std::string& property) const { return int(GetFloat(property)); }
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    bool isTransparent() const;
    bool isLit() const { return shader == "Standard" || shader == "Lit"; }
    bool isAdditive() const { return shader == "Particles"; }

    // The canonical name of a property ("_Color" -> "_BaseColor", "_MainTex" -> "_BaseMap").
    static std::string Canonical(const std::string& property);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace Engine
