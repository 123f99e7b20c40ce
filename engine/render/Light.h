#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class LightType { Directional };

// The scene's sun: lights along its object's forward axis. The first enabled one is used.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    static std::vector<Light*> All();
};

}  // namespace Engine
