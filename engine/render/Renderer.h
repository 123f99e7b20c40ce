#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

// Something drawn with a material: meshes, lines, trails, particles.
class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the shared material and makes its own instance only when asked.
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: a copy of the shared one made on first use, so that
    // changing it leaves every other renderer of the shared material alone.
    std::shared_ptr<Material> material();
    // Uses `m` as this renderer's own material.
    void SetMaterial(std::shared_ptr<Material> m);

    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers of active objects.
    static std::vector<Renderer*> All();

private:
    std::shared_ptr<Material> material_;
    bool ownsInstance_ = false;
};

}  // namespace Engine
