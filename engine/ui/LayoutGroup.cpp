/*
 * Computes the sizes and positions of a group's children and writes them to their rect transforms.
 * Preferred sizes are found recursively, so a nested group reports the size its own children need.
 * Arranging first gives each child a slot along the main axis, sharing out free space by weight,
 * then places the child in its slot and across the group. Positions are worked out right and down
 * from the top-left corner and converted to pivot positions only at the end.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A disabled element counts as missing, so neither its sizes nor its ignoreLayout flag apply.
LayoutElement* ElementOf(RectTransform* rt) {
    auto* e = rt->gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

// Position of an alignment along an axis: 0 start (left or top), 0.5 middle, 1 end.
float AlignmentFraction(UiDrawCommand::TextAlign a, int axis) {
    // The index is read as a cell of a grid with three columns, filled row by row: index 5 is
    // column 2, row 1, which gives 1 across and 0.5 down. The order of the enum's values must keep
    // to this.
    const int index = static_cast<int>(a);
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}
}  // namespace

float LayoutGroup::PreferredSizeOf(RectTransform* rt, int axis) {
    if (LayoutElement* e = ElementOf(rt)) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0) return p;
        const float m = axis == 0 ? e->minWidth : e->minHeight;
        // A minimum without a preferred size only raises the current size, and a nested group is
        // not asked. With neither set, the lookup goes on to the group below.
        if (m >= 0) return std::max(m, Along(rt->size(), axis));
    }
    if (auto* g = rt->gameObject()->GetComponent<LayoutGroup>(); g && g->enabled())
        return g->PreferredSize(axis);
    return Along(rt->size(), axis);
}

float LayoutGroup::FlexibleSizeOf(RectTransform* rt, int axis) {
    if (LayoutElement* e = ElementOf(rt)) {
        const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        return f > 0 ? f : 0;
    }
    return 0;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        if (LayoutElement* e = ElementOf(rt); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    // Reversed after filtering, so it changes the order of the slots but not which children take
    // part.
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

float LayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float total = 0;
    for (RectTransform* c : children) {
        const float s = control ? PreferredSizeOf(c, axis) : Along(c->size(), axis);
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    // Spacing goes between children only: heights 100, 60 and 40 with spacing 5 and top padding 20
    // need 20 + 200 + 10 = 230.
    if (axis == mainAxis_ && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void LayoutGroup::Arrange() {
    auto* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect r = self->rect();
    const int main = mainAxis_, cross = 1 - mainAxis_;
    const float inner[2] = {r.width - padding.left - padding.right,
                            r.height - padding.top - padding.bottom};
    const float start[2] = {padding.left, padding.top};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    // Slots along the main axis.
    std::vector<float> own(children.size()), slot(children.size()), weight(children.size());
    float used = 0, weights = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        own[i] =
            control[main] ? PreferredSizeOf(children[i], main) : Along(children[i]->size(), main);
        const float flex = FlexibleSizeOf(children[i], main);
        // Force-expand gives each child a weight of at least 1, so a larger flexible size still
        // takes a larger share.
        weight[i] = expand[main] ? std::max(flex, 1.0f) : flex;
        weights += weight[i];
        used += own[i];
    }
    used += spacing * static_cast<float>(children.size() - 1);
    // Negative when the children overflow. They are not shrunk then; they start at the padding and
    // run past the far end.
    float free = inner[main] - used;
    for (size_t i = 0; i < children.size(); ++i)
        slot[i] = own[i] + (free > 0 && weights > 0 ? free * weight[i] / weights : 0);
    // The slots have taken all the free space, so none is left to shift the whole row by
    // alignment.
    if (free > 0 && weights > 0) free = 0;
    const float mainAlign = AlignmentFraction(childAlignment, main);
    const float crossAlign = AlignmentFraction(childAlignment, cross);

    float pos = start[main] + std::max(0.0f, free) * mainAlign;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        float size[2];
        float offset[2];
        size[main] = control[main] ? slot[i] : own[i];
        // A child that keeps its own size can be smaller than its slot and is aligned inside it.
        offset[main] = pos + (slot[i] - size[main]) * mainAlign;
        pos += slot[i] + spacing;

        const float flexCross = FlexibleSizeOf(c, cross);
        if (control[cross])
            size[cross] =
                (expand[cross] || flexCross > 0) ? inner[cross] : PreferredSizeOf(c, cross);
        else
            size[cross] = Along(c->size(), cross);
        offset[cross] = start[cross] + (inner[cross] - size[cross]) * crossAlign;

        // Offsets run right and down from the group's top-left corner.
        const Vector2 pivot = c->pivot();
        // With both anchors on one point the size delta is the size itself. The position is set
        // last because setting the size does not re-place the Transform. A 100 x 40 child with a
        // centred pivot at offset (10, 20) gets the anchored position (60, -40).
        c->SetAnchors({0, 1}, {0, 1});
        c->SetSizeDelta({size[0], size[1]});
        c->SetAnchoredPosition(
            {offset[0] + size[0] * pivot.x, -(offset[1] + size[1] * (1 - pivot.y))});
    }
}

}  // namespace Engine::UI
