#pragma once

#include <functional>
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
    // Width in pixels of one line of text at a pixel size.
    using Measure = std::function<float(const std::string& utf8, float fontSize, bool bold)>;

    std::string text;
    float fontSize = 32;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    // Best fit: the largest size between the two bounds (canvas units) at which the whole
    // text fits the rect; below the minimum it overflows at the minimum. fontSize is the
    // size the rich-text size tags are relative to.
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;
    float resizeTextMaxSize = 40;

    std::vector<TextRun> Runs() const;
    // The size (canvas units) the label is drawn at in a rect of `width` x `height` pixels
    // at `scale` pixels per unit: fontSize unless best fit is on.
    float FittedSize(float width, float height, float scale) const;
    void AppendDrawCommands(UiDrawList& out, const DrawContext& context) const override;

    // The renderer installs its own measure; without one an average glyph width is assumed.
    static void SetMeasure(Measure measure);
    // One line's width in pixels with the installed measure.
    static float MeasureWidth(const std::string& utf8, float fontSize, bool bold);
};

}  // namespace Engine::UI
