#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class RectTransform;
class ScrollView;
}  // namespace Engine::UI

// Scrolls a scroll view so that a point of its content, or one of its items, sits in the
// middle of the viewport: at once, or eased over frames of real time. On an axis where the
// content fits its viewport (or that does not scroll) the position is left as it is.
class ScrollViewFocusFunctions {
public:
    // The normalized position that centres `focusPoint`, measured in the content's space from
    // its lower-left corner.
    static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::UI::ScrollView* scrollView,
                                                          Engine::Vector2 focusPoint);
    // The normalized position that centres `item`, a descendant of the content.
    static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::UI::ScrollView* scrollView,
                                                          const Engine::UI::RectTransform* item);

    static void FocusAtPoint(Engine::UI::ScrollView* scrollView, Engine::Vector2 focusPoint);
    static void FocusOnItem(Engine::UI::ScrollView* scrollView,
                            const Engine::UI::RectTransform* item);

    // Routines for the caller to run; the target is computed once, when they begin.
    static Engine::Routine FocusAtPointCoroutine(Engine::Ref<Engine::UI::ScrollView> scrollView,
                                                 Engine::Vector2 focusPoint, float speed);
    static Engine::Routine FocusOnItemCoroutine(Engine::Ref<Engine::UI::ScrollView> scrollView,
                                                Engine::Ref<Engine::UI::RectTransform> item,
                                                float speed);
    // From the current position to the target, eased in and out: progress grows by
    // speed x the unscaled frame time, and the last frame lands exactly on the target.
    static Engine::Routine LerpToScrollPositionCoroutine(
        Engine::Ref<Engine::UI::ScrollView> scrollView, Engine::Vector2 targetNormalizedPos,
        float speed);

    static float EaseInOutQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutSine(float t);
};
