#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::UI {

// Draws the graphics of its object with an outline while enabled.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

}  // namespace Engine::UI
