#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Sizes its object to the preferred size of its layout group (a list's content grows with
// its rows). Run by the canvas layout pass before the group arranges the children.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace Engine::UI
