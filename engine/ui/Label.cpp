#include "engine/ui/Label.h"

namespace Engine::UI {

std::vector<TextRun> Label::Runs() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    base.bold = bold;
    if (!richText) {
        if (text.empty()) return {};
        base.text = text;
        return {base};
    }
    return RichText::Parse(text, base);
}

void Label::AppendDrawCommands(UiDrawList& out, const DrawContext& context) const {
    bool first = true;
    for (const TextRun& run : Runs()) {
        UiDrawCommand cmd = BaseCommand(context, run.color);
        cmd.kind = UiDrawCommand::Kind::Text;
        cmd.text = run.text;
        // Sizes are in canvas units, like the rect; the draw list speaks screen pixels.
        cmd.fontSize = run.size * context.scale;
        cmd.bold = run.bold;
        cmd.align = alignment;
        cmd.continuation = !first;
        first = false;
        out.push_back(std::move(cmd));
    }
}

}  // namespace Engine::UI
