#pragma once

// What a player reads on a screen, from the frame's UI draw list: each visible text's ink
// box (its lines as the GL backend wraps and places them, with the backend's font metrics),
// and the faults a player sees: two texts drawn over each other, a text wider or taller than
// its box. A text fully under an opaque panel drawn after it is not visible, one partly
// under it only where it peeks out; a text clipped away by its scroll view is not visible. Included
// by *Test.cpp files only.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/ui/UiDrawList.h"

namespace SceneTesting {

struct TextBox {
    std::string text;
    Engine::Rect rect;  // the label's box
    Engine::Rect ink;   // where its glyphs are
    bool fits = true;
};

namespace detail {

inline bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

inline Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An image or rectangle nothing shows through: opaque, unrotated, filling its rect (plain or
// the rounded panel, whose corners are too small to read a text through).
inline bool Opaque(const Engine::UI::UiDrawCommand& c) {
    using Kind = Engine::UI::UiDrawCommand::Kind;
    if (c.kind == Kind::Text || c.color.a < 0.99f || c.rotationDegrees != 0) return false;
    if (c.fill != Engine::UI::UiDrawCommand::FillMethod::None && c.fillAmount < 1) return false;
    return c.sprite.empty() || c.sprite == "UI/Rounded";
}

// What of `ink` is left beside `cover` when the cover spans it across one way and hides
// one of its edges the other way (a panel over the end of a text peeking out from under it).
inline void CutAway(Engine::Rect& ink, const Engine::Rect& cover) {
    const bool acrossHeight = cover.yMin() <= ink.yMin() && cover.yMax() >= ink.yMax();
    const bool acrossWidth = cover.xMin() <= ink.xMin() && cover.xMax() >= ink.xMax();
    float x0 = ink.xMin(), x1 = ink.xMax(), y0 = ink.yMin(), y1 = ink.yMax();
    if (acrossHeight) {
        if (cover.xMin() <= x0 && cover.xMax() > x0) x0 = cover.xMax();
        if (cover.xMax() >= x1 && cover.xMin() < x1) x1 = cover.xMin();
    }
    if (acrossWidth) {
        if (cover.yMin() <= y0 && cover.yMax() > y0) y0 = cover.yMax();
        if (cover.yMax() >= y1 && cover.yMin() < y1) y1 = cover.yMin();
    }
    ink = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Lines of `text` as the backend wraps them to `width`: breaks, then whole words.
inline std::vector<float> LineWidths(const std::string& text, float size, bool bold, float width) {
    std::vector<float> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string para = text.substr(start, end == std::string::npos ? end : end - start);
        std::string line;
        size_t at = 0;
        while (at <= para.size()) {
            size_t space = para.find(' ', at);
            if (space == std::string::npos) space = para.size();
            const std::string word = para.substr(at, space - at);
            const std::string joined = line.empty() ? word : line + " " + word;
            if (!line.empty() && width > 0 &&
                Engine::Render::MeasureText(joined, size, bold) > width + 0.5f) {
                lines.push_back(Engine::Render::MeasureText(line, size, bold));
                line = word;
            } else {
                line = joined;
            }
            at = space + 1;
        }
        lines.push_back(Engine::Render::MeasureText(line, size, bold));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace detail

// DejaVu Sans: ascent + descent + line gap, per pixel of size.
constexpr float kTextLineHeight = 1.164f;

// The texts a player can read in `list`, back to front.
inline std::vector<TextBox> VisibleTexts(const Engine::UI::UiDrawList& list) {
    using Kind = Engine::UI::UiDrawCommand::Kind;
    struct Drawn {
        TextBox box;
        size_t index;
    };
    std::vector<Drawn> texts;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        if (c.kind != Kind::Text || c.continuation) continue;
        // The runs of one label flow together; measured as one run at the largest size.
        std::string text = c.text;
        float size = c.fontSize;
        bool bold = c.bold;
        float alpha = c.color.a;
        for (size_t k = i + 1;
             k < list.size() && list[k].kind == Kind::Text && list[k].continuation; ++k) {
            text += list[k].text;
            size = std::max(size, list[k].fontSize);
            bold = bold || list[k].bold;
            alpha = std::max(alpha, list[k].color.a);
        }
        if (text.find_first_not_of(" \n") == std::string::npos || alpha < 0.05f || size <= 0)
            continue;
        const std::vector<float> lines = detail::LineWidths(text, size, bold, c.rect.width);
        const float width = *std::max_element(lines.begin(), lines.end());
        const float height = static_cast<float>(lines.size()) * size * kTextLineHeight;
        const int a = static_cast<int>(c.align);
        const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
        const float x = column == 0   ? c.rect.xMin()
                        : column == 1 ? c.rect.center().x - width / 2
                                      : c.rect.xMax() - width;
        const float y = row == 0   ? c.rect.yMax() - height
                        : row == 1 ? c.rect.center().y - height / 2
                                   : c.rect.yMin();
        TextBox box{text, c.rect, {x, y, width, height}};
        box.fits = width <= c.rect.width + 2 && height <= c.rect.height + 2;
        if (c.clipped) {
            const Engine::Rect seen = detail::Intersection(box.ink, c.clip);
            if (seen.width < 1 || seen.height < 1) continue;
            box.ink = seen;
        }
        texts.push_back({box, i});
    }
    std::vector<TextBox> out;
    for (Drawn t : texts) {
        bool covered = false;
        for (size_t k = t.index + 1; k < list.size() && !covered; ++k) {
            const auto& c = list[k];
            if (!detail::Opaque(c)) continue;
            const Engine::Rect r = c.clipped ? detail::Intersection(c.rect, c.clip) : c.rect;
            covered = detail::Inside(t.box.ink, r);
            if (!covered) detail::CutAway(t.box.ink, r);
        }
        if (!covered) out.push_back(t.box);
    }
    return out;
}

// One line per fault: texts over each other (by more than `slack` pixels both ways), texts
// that do not fit their boxes.
inline std::vector<std::string> TextLayoutProblems(const Engine::UI::UiDrawList& list,
                                                   float slack = 1) {
    auto describe = [](const TextBox& b) {
        auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
        return "\"" + b.text + "\" at (" + n(b.ink.x) + ", " + n(b.ink.y) + ", " + n(b.ink.width) +
               " x " + n(b.ink.height) + ")";
    };
    std::vector<std::string> problems;
    const std::vector<TextBox> texts = VisibleTexts(list);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].fits)
            problems.push_back(describe(texts[i]) + " does not fit its box of " +
                               std::to_string(static_cast<int>(texts[i].rect.width)) + " x " +
                               std::to_string(static_cast<int>(texts[i].rect.height)));
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Engine::Rect o = detail::Intersection(texts[i].ink, texts[j].ink);
            if (o.width > slack && o.height > slack)
                problems.push_back(describe(texts[i]) + " overlaps " + describe(texts[j]));
        }
    }
    return problems;
}

}  // namespace SceneTesting
