#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UI {

// What the UI toolkit asks the renderer to draw, back to front, in screen pixels with the
// origin at the bottom-left. The toolkit fills the list each frame; the renderer (or
// nothing, headless) draws it.
//
// Read it with Engine::UI::Canvas::CurrentDrawList() (engine/ui/Canvas.h): every active
// root canvas, lowest sorting order first, each in hierarchy order. It is built by the
// first call after the frame's Update phase (so a renderer system in PostLateUpdate may
// run before or after the UI hooks' own system, which builds it when nobody asked yet).
struct UiDrawCommand {
    enum class Kind { Rect, Image, Text };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                           MiddleRight, LowerLeft, LowerCenter, LowerRight };

    Kind kind = Kind::Rect;
    Rect rect;                 // the element's rectangle on screen
    Rect clip;                 // drawing is limited to this rectangle (scroll views, masks)
    bool clipped = false;
    Color color = Color::white();  // tint, with the canvas groups' alpha folded in
    std::string sprite;        // Image: a sprite name under content/resources (empty: plain)
    float fillAmount = 1.0f;   // Image with a fill method
    FillMethod fill = FillMethod::None;
    float rotationDegrees = 0; // about the rect's centre
    std::string text;          // Text: UTF-8
    float fontSize = 32;       // pixels
    bool bold = false;
    TextAlign align = TextAlign::MiddleCenter;
    Color outline = Color::clear();  // outline colour, clear for none
    int sortOrder = 0;         // the canvas's sort order (already applied to the order)
    // Text: this run follows the previous Text command in the same flow (rich text splits
    // one label into runs of different colour, size or weight); same rect and alignment.
    bool continuation = false;
};

using UiDrawList = std::vector<UiDrawCommand>;

}  // namespace Engine::UI
