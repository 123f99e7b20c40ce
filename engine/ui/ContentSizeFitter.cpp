/*
 * Sizes an object, on each axis set to PreferredSize, to what its layout group asks for.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    auto* group = gameObject()->GetComponent<LayoutGroup>();
    // Without an enabled group there is no preferred size to follow, so the current size stays.
    if (!rt || !group || !group->enabled()) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, group->PreferredSize(0));
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, group->PreferredSize(1));
}

}  // namespace Engine::UI
