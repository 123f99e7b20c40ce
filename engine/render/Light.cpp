/*
 * Sets the starting ambient colour and lists lights while they are enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/ComponentRegistry.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};

namespace {
ComponentRegistry<Light>& Registry() {
    // Created on first use, so it exists whenever the first light registers.
    static ComponentRegistry<Light> r;
    return r;
}
}  // namespace

void Light::OnEnable() {
    Registry().Add(this);
}
void Light::OnDisable() {
    Registry().Remove(this);
}
std::vector<Light*> Light::All() {
    return Registry().Live();
}

}  // namespace Engine
