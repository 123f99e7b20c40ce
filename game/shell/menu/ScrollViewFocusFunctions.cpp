/*
 * Turns a point or an item of a scroll view's content into a normalized position, 0 to 1 per axis,
 * and applies it at once or over several frames. The item overload converts the item's centre to a
 * content point and passes it to the point overload, so the scroll arithmetic is in one place. The
 * focus routines compute their target first and then await the lerp, which checks its Ref after
 * every frame because the view may be gone by then.
 */
#include "game/shell/menu/ScrollViewFocusFunctions.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollView;

namespace {

// The content's parent, as the scroll view's own viewport may be another rectangle.
const RectTransform* ViewportOf(const RectTransform* content) {
    Engine::Transform* parent = content->transform()->parent();
    return parent ? RectTransform::Of(parent->gameObject()) : nullptr;
}

}  // namespace

Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ScrollView* scrollView,
                                                                 Vector2 focusPoint) {
    if (!scrollView) return {};
    Vector2 position = scrollView->normalizedPosition();
    const RectTransform* content = scrollView->content.Get();
    const RectTransform* viewport = content ? ViewportOf(content) : nullptr;
    // Without content, or without a parent rectangle to measure it against, the answer is the
    // current position, so applying it moves nothing.
    if (!viewport) return position;
    const Vector2 contentSize = content->size();
    const Vector2 viewSize = viewport->size();
    const Engine::Vector3 scale = content->transform()->localScale();
    const float scales[2] = {scale.x, scale.y};
    const bool scrolls[2] = {scrollView->horizontal, scrollView->vertical};
    // These point into `position`, so an axis the loop skips keeps the value read from the scroll
    // view.
    float* axes[2] = {&position.x, &position.y};
    const float focus[2] = {focusPoint.x, focusPoint.y};
    const float contents[2] = {contentSize.x, contentSize.y};
    const float views[2] = {viewSize.x, viewSize.y};
    for (int axis = 0; axis < 2; ++axis) {
        // The content can travel by its scaled size less the view, and a point is centred when
        // half a view lies before it. With content 1400, view 400, scale 1 and focus 700 that is
        // (700 - 200) / 1000 = 0.5. Points near an edge fall outside 0 to 1 and are clamped.
        const float scaled = contents[axis] * scales[axis];
        // This also keeps the divisor below above zero. The negated comparison skips an axis whose
        // size is NaN as well.
        if (!scrolls[axis] || !(scaled > views[axis])) continue;
        *axes[axis] = Engine::Mathf::Clamp01((focus[axis] * scales[axis] - views[axis] / 2) /
                                             (scaled - views[axis]));
    }
    return position;
}

Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ScrollView* scrollView,
                                                                 const RectTransform* item) {
    if (!scrollView || !item || !scrollView->content)
        return scrollView ? scrollView->normalizedPosition() : Vector2{};
    const RectTransform* content = scrollView->content.Get();
    const Vector2 centre = item->rect().center();
    // Going through world space accounts for every transform between the item and the content, so
    // the item need not be a direct child.
    const Engine::Vector3 world = item->transform()->TransformPoint({centre.x, centre.y, 0});
    const Engine::Vector3 local = content->transform()->InverseTransformPoint(world);
    const Vector2 size = content->size();
    const Vector2 pivot = content->pivot();
    // Local coordinates count from the content's pivot, the focus point from its lower-left
    // corner. With a height of 400, a pivot y of 1 and a local y of -200, the point is at -200 +
    // 400 x 1 = 200.
    return CalculateFocusedScrollPosition(
        scrollView, Vector2{local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

void ScrollViewFocusFunctions::FocusAtPoint(ScrollView* scrollView, Vector2 focusPoint) {
    if (scrollView)
        scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(ScrollView* scrollView, const RectTransform* item) {
    if (scrollView)
        scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

// The Ref is taken by value because the routine's frame outlives the call that created it.
Engine::Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(Engine::Ref<ScrollView> scrollView,
                                                                Vector2 focusPoint, float speed) {
    if (!scrollView) co_return;
    const Vector2 target = CalculateFocusedScrollPosition(scrollView.Get(), focusPoint);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

Engine::Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(Engine::Ref<ScrollView> scrollView,
                                                               Engine::Ref<RectTransform> item,
                                                               float speed) {
    if (!scrollView || !item) co_return;
    const Vector2 target = CalculateFocusedScrollPosition(scrollView.Get(), item.Get());
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

Engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(
    Engine::Ref<ScrollView> scrollView, Vector2 targetNormalizedPos, float speed) {
    if (!scrollView) co_return;
    const Vector2 start = scrollView->normalizedPosition();
    float t = 0;
    // `speed` must be above 0, or t never reaches 1; a speed of 2 takes half a second. Each frame
    // is computed from the fixed start, so any scrolling done meanwhile is overwritten.
    while (t < 1) {
        if (!scrollView) co_return;
        const float eased = EaseInOutSine(t);
        scrollView->SetNormalizedPosition(start + (targetNormalizedPos - start) * eased);
        co_await Engine::NextFrame{};
        t += speed * Engine::Time::unscaledDeltaTime();
    }
    // The loop ends without applying the step that reached 1, so the exact target is set here.
    if (scrollView) scrollView->SetNormalizedPosition(targetNormalizedPos);
}

// Two parabolas that meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives u = 0.5 and so 0.875.
float ScrollViewFocusFunctions::EaseInOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    const float u = 2 - 2 * t;
    return 1 - u * u / 2;
}

// Fast at first, slowing towards the end: t = 0.25 already gives 1 - 0.75 x 0.75 = 0.4375.
float ScrollViewFocusFunctions::EaseOutQuad(float t) {
    const float u = 1 - t;
    return 1 - u * u;
}

// Half a cosine wave, flipped and scaled to 0 to 1, so it is slow at both ends: t = 0.25 gives
// about 0.146.
float ScrollViewFocusFunctions::EaseInOutSine(float t) {
    return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
}
