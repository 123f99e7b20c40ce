#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children (in sibling order, skipping those whose layout element
// ignores layout) one after another along an axis. A child's size on an axis is its
// layout element's preferred size when set, else its current size; with child control the
// group sets that size (and shares the free space out with force-expand or a flexible
// size), otherwise the child keeps its own size. Children are anchored to the group's
// top-left corner. Run by the canvas layout pass each frame.
class LayoutGroup : public Component {
public:
    using Alignment = UiDrawCommand::TextAlign;

    RectOffset padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    // Children taking part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Padding plus the children's sizes and spacing along `axis` (0 x, 1 y), or the largest
    // child across it.
    float PreferredSize(int axis) const;
    void Arrange();

    // The preferred size of any object along an axis: its layout element's, else its
    // layout group's, else its current size.
    static float PreferredSizeOf(RectTransform* rt, int axis);
    static float FlexibleSizeOf(RectTransform* rt, int axis);

protected:
    explicit LayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    int mainAxis_;
};

}  // namespace Engine::UI
