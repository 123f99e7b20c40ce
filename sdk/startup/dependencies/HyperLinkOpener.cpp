/*
 * Finds which run of a label was clicked by laying its text out again as a single line.
 * OnPointerClick converts the screen position to the label's local space, and LinkAt compares it
 * with the line's vertical band and then with each run's width. The layout has to follow the
 * label's alignment, or clicks would land on the wrong run.
 */
#include "sdk/startup/dependencies/HyperLinkOpener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Render.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Zantry::Moxel::Build {

namespace {
using Align = Engine::UI::Label::Alignment;

// The centre column is neither Left nor Right, and the middle row is neither Upper nor Lower;
// LinkAt treats those as centred.
bool Left(Align a) {
    return a == Align::UpperLeft || a == Align::MiddleLeft || a == Align::LowerLeft;
}
bool Right(Align a) {
    return a == Align::UpperRight || a == Align::MiddleRight || a == Align::LowerRight;
}
bool Upper(Align a) {
    return a == Align::UpperLeft || a == Align::UpperCenter || a == Align::UpperRight;
}
bool Lower(Align a) {
    return a == Align::LowerLeft || a == Align::LowerCenter || a == Align::LowerRight;
}
}  // namespace

void HyperLinkOpener::OnPointerClick(Engine::UI::PointerEventData& data) {
    const auto* label = GetComponent<Engine::UI::Label>();
    if (!label || !label->rectTransform()) return;
    const auto link = LinkAt(*label, label->rectTransform()->ScreenToLocalPoint(data.position));
    if (link) Engine::Application::OpenURL(*link);
}

std::optional<std::string> HyperLinkOpener::LinkAt(const Engine::UI::Label& label,
                                                   Engine::Vector2 p) {
    const auto* rt = label.rectTransform();
    if (!rt) return std::nullopt;
    const Engine::Rect r = rt->rect();
    const auto runs = label.Runs();
    // Widths scale with the font size, so canvas units measure as pixels would.
    std::vector<float> widths;
    float total = 0;
    float height = 0;
    for (const auto& run : runs) {
        widths.push_back(Engine::Render::MeasureText(run.text, run.size, run.bold));
        total += widths.back();
        // The tallest run sets the height of the line.
        height = std::max(height, run.size);
    }
    const Align a = label.alignment;
    float top = r.yMax();
    // y grows upwards. For a middle-aligned line of height 40 around centre 0, top is 20 and the
    // band runs from -20 to 20.
    if (!Upper(a)) top = Lower(a) ? r.yMin() + height : r.center().y + height / 2;
    if (p.y > top || p.y < top - height) return std::nullopt;

    float x = r.xMin();
    if (!Left(a)) x = Right(a) ? r.xMax() - total : r.center().x - total / 2;
    for (size_t i = 0; i < runs.size(); ++i) {
        // The right edge is excluded, so a point on the border of two runs belongs to the later
        // one.
        if (p.x >= x && p.x < x + widths[i])
            return runs[i].link.empty() ? std::nullopt : std::optional<std::string>(runs[i].link);
        x += widths[i];
    }
    return std::nullopt;
}

}  // namespace Zantry::Moxel::Build
