/*
 * Keeps each renderer's material, shared until its own copy is asked for, and lists renderers in a
 * registry between OnEnable and OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ComponentRegistry.h"

namespace Engine {

namespace {
ComponentRegistry<Renderer>& Registry() {
    static ComponentRegistry<Renderer> r;
    return r;
}
}  // namespace

// ownsInstance_ is left false, so even a copy of a renderer with its own instance clones the
// material on its first material() call.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), material_(other.material_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsInstance_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!ownsInstance_) {
        material_ =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        if (material_) material_->name += " (Instance)";
        ownsInstance_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // No copy is made, so other holders of m see changes made through material().
    material_ = std::move(m);
    ownsInstance_ = true;
}

void Renderer::OnEnable() {
    Registry().Add(this);
}
void Renderer::OnDisable() {
    Registry().Remove(this);
}

std::vector<Renderer*> Renderer::All() {
    return Registry().Live();
}

}  // namespace Engine
