/*
 * Measures label text and turns it into draw commands. The text first becomes styled runs; best
 * fit measures those runs at falling sizes until they fit the rect, and the size found scales the
 * font size of the commands. Widths all come from one measure shared by the whole process, with an
 * estimate from the number of code points while none is installed.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {
// Lines are this much taller than the glyphs' size.
constexpr float kLineHeight = 1.2f;

// Allocated once and never destroyed, so text can still be measured while other statics are torn
// down at exit. It starts out empty.
Label::Measure& InstalledMeasure() {
    static auto* measure = new Label::Measure();
    return *measure;
}

float MeasureLine(const std::string& utf8, float size, bool bold) {
    if (utf8.empty()) return 0;
    if (const auto& measure = InstalledMeasure()) return measure(utf8, size, bold);
    // Ten code points at size 20 give 110 pixels, or 120 in bold.
    return static_cast<float>(detail::CodePointCount(utf8)) * size * (bold ? 0.6f : 0.55f);
}

// The widest line and the height of all lines of the runs scaled by `factor`, in pixels.
void Extent(const std::vector<TextRun>& runs, float factor, float& width, float& height) {
    width = 0;
    height = 0;
    float lineWidth = 0, lineSize = 0;
    auto endLine = [&] {
        width = std::max(width, lineWidth);
        height += lineSize * kLineHeight;
        lineWidth = 0;
        lineSize = 0;
    };
    for (const TextRun& run : runs) {
        const float size = run.size * factor;
        size_t start = 0;
        while (true) {
            const size_t end = run.text.find('\n', start);
            const std::string piece =
                run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            lineWidth += MeasureLine(piece, size, run.bold);
            // The size counts even for an empty piece, so a blank line keeps its height. Where
            // runs share a line, the largest sets the height.
            lineSize = std::max(lineSize, size);
            if (end == std::string::npos) break;
            endLine();
            start = end + 1;
        }
    }
    // The last line has no newline to close it.
    endLine();
}
}  // namespace

void Label::SetMeasure(Measure measure) {
    InstalledMeasure() = std::move(measure);
}

float Label::MeasureWidth(const std::string& utf8, float fontSize, bool bold) {
    return MeasureLine(utf8, fontSize, bold);
}

std::vector<TextRun> Label::Runs() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    base.bold = bold;
    if (!richText) {
        // No run means no draw command for an empty plain label.
        if (text.empty()) return {};
        base.text = text;
        return {base};
    }
    return RichText::Parse(text, base);
}

float Label::FittedSize(float width, float height, float scale) const {
    if (!resizeTextForBestFit || fontSize <= 0 || scale <= 0) return fontSize;
    const std::vector<TextRun> runs = Runs();
    const float low = std::max(1.0f, std::min(resizeTextMinSize, resizeTextMaxSize));
    const float high = std::max(low, resizeTextMaxSize);
    // Whole sizes from the top, as the glyph atlas has them.
    for (float size = std::floor(high); size > low; size -= 1) {
        float w = 0, h = 0;
        // The factor keeps the runs' proportions: with fontSize 32, trying size 16 at scale 2
        // gives factor 1, so a run of 32 is measured at 32 pixels and one of 64 at 64.
        Extent(runs, size / fontSize * scale, w, h);
        if (w <= width && h <= height) return size;
    }
    return low;
}

void Label::AppendDrawCommands(UiDrawList& out, const DrawContext& context) const {
    std::vector<TextRun> runs = Runs();
    float factor = 1;
    if (resizeTextForBestFit && fontSize > 0)
        factor = FittedSize(context.rect.width, context.rect.height, context.scale) / fontSize;
    bool first = true;
    for (const TextRun& run : runs) {
        UiDrawCommand cmd = BaseCommand(context, run.color);
        cmd.kind = UiDrawCommand::Kind::Text;
        cmd.text = run.text;
        // Sizes are in canvas units, like the rect; the draw list speaks screen pixels.
        cmd.fontSize = run.size * factor * context.scale;
        cmd.bold = run.bold;
        cmd.align = alignment;
        cmd.continuation = !first;
        first = false;
        out.push_back(std::move(cmd));
    }
}

}  // namespace Engine::UI
