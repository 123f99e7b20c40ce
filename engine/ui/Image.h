#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite (by resource name) or a plain rectangle when the sprite is empty, tinted by the
// colour; Filled images show only fillAmount of themselves (timers, progress lines).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    using FillMethod = UiDrawCommand::FillMethod;

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

    void AppendDrawCommands(UiDrawList& out, const DrawContext& context) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine::UI
