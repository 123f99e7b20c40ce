#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine::UI {

// A text label. With rich text on, its tags split it into runs drawn one after another in
// a single flow (the first run's command starts the flow, the others continue it).
class Label : public Graphic {
public:
    using Alignment = UiDrawCommand::TextAlign;

    std::string text;
    float fontSize = 32;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;

    std::vector<TextRun> Runs() const;
    void AppendDrawCommands(UiDrawList& out, const DrawContext& context) const override;
};

}  // namespace Engine::UI
