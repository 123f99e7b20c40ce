#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Gives its renderer's material one of `colors`, drawn when the object starts.
class MaterialRandomColor : public Engine::Component {
public:
    std::vector<Engine::Color> colors{{1, 0.5f, 0.5f, 1}, {0.5f, 1, 0.5f, 1}, {0.3f, 0.72f, 1, 1},
                                      {1, 1, 1, 1},       {1, 1, 1, 1},       {1, 1, 1, 1}};

    void Start() override;
};
