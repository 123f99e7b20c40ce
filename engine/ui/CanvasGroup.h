#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::UI {

// Opacity and input switches for a whole subtree. Groups multiply down the hierarchy
// unless a group ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

    bool interactable = true;    // widgets below take input
    bool blocksRaycasts = true;  // its graphics are pointer targets; off lets input through
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1.0f;
};

}  // namespace Engine::UI
