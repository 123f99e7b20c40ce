#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Scene-wide lighting.
class RenderSettings {
public:
    static Color ambientLight;
};

}  // namespace Engine
