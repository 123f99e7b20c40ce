/*
 * Scrolls content inside a viewport by drag, inertia or normalised position. Measuring is done in
 * the viewport's local space, and each of these paths ends in MoveContent, which turns a shift
 * there into an anchored position. The drag handlers make the content follow the pointer, while
 * LateUpdate coasts when no drag is on, clamps, samples the drag speed and then notifies, so one
 * event covers a frame's moves. The velocity is shared: dragging feeds it, release spends it, and
 * a new press or a clamped edge clears it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
float Get(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
}  // namespace

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollView::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect();
}

Rect ScrollView::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return Rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Transform* vt = v->transform();
    // Taking the extremes of all four corners gives an axis-aligned box even for rotated content;
    // the huge start values yield to the first corner.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : corners) {
        const Vector3 l = vt->InverseTransformPoint(w);
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ScrollView::ContentPositionInView() const {
    return ContentBounds().position();
}

void ScrollView::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v || delta == Vector2::zero()) return;
    // The delta is in viewport space; the anchored position is in the content's parent's.
    Transform* vt = v->transform();
    Transform* parent = c->transform()->parent();
    // Converting both ends of the shift and subtracting cancels the origins of the two spaces,
    // leaving just their rotation and scale.
    const Vector3 w0 = vt->TransformPoint({0, 0, 0});
    const Vector3 w1 = vt->TransformPoint({delta.x, delta.y, 0});
    const Vector3 l0 = parent ? parent->InverseTransformPoint(w0) : w0;
    const Vector3 l1 = parent ? parent->InverseTransformPoint(w1) : w1;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{l1.x - l0.x, l1.y - l0.y});
}

float ScrollView::NormalizedAxis(int axis) const {
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const float hidden = Size(cb, axis) - Size(vb, axis);
    if (hidden <= 0) return Min(vb, axis) > Min(cb, axis) ? 1.0f : 0.0f;
    return (Min(vb, axis) - Min(cb, axis)) / hidden;
}

void ScrollView::SetNormalizedAxis(int axis, float value) {
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const float hidden = Size(cb, axis) - Size(vb, axis);
    if (hidden <= 0) return;  // the content fits: it keeps its place
    if (movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    // With a view from -200 to 200 and content 1000 long, 600 is hidden; a value of 0.5 wants the
    // content's low edge at -200 - 300 = -500.
    const float wantMin = Min(vb, axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = wantMin - Min(cb, axis);
    MoveContent(delta);
}

Vector2 ScrollView::normalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

Vector2 ScrollView::ClampContent() {
    if (movementType != MovementType::Clamped || !content) return Vector2::zero();
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const Vector2 pivot = content->pivot();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float cMin = Min(cb, axis), cMax = cMin + Size(cb, axis);
        const float vMin = Min(vb, axis), vMax = vMin + Size(vb, axis);
        const float spare = (vMax - vMin) - (cMax - cMin);
        if (spare > 0) {  // smaller than the view: placed by its pivot
            // The content is treated as a view-sized box, with the spare room shared out by the
            // pivot. For a 400 view, 300 content and pivot 1, all 100 goes below, so the top edges
            // must meet.
            cMin -= spare * Get(pivot, axis);
            cMax += spare * (1 - Get(pivot, axis));
        }
        if (cMin > vMin)
            At(delta, axis) = vMin - cMin;
        else if (cMax < vMax)
            At(delta, axis) = vMax - cMax;
    }
    MoveContent(delta);
    return delta;
}

void ScrollView::NotifyIfMoved() {
    const Vector2 n = normalizedPosition();
    // The first call just records the starting position, so it isn't reported as a scroll.
    if (lastNotified_.x == -1e9f) {
        lastNotified_ = n;
        return;
    }
    if (std::fabs(n.x - lastNotified_.x) > 1e-6f || std::fabs(n.y - lastNotified_.y) > 1e-6f) {
        lastNotified_ = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_) {
        if (!inertia) velocity_ = Vector2::zero();
        Vector2 step;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) v = 0;
            if (v == 0) continue;
            // The power makes the slowdown independent of the frame rate: at 0.135, half a second
            // keeps about 37% of the speed.
            v *= std::pow(decelerationRate, dt);
            // Decay alone would leave an ever smaller remainder, so speeds under 1 unit per second
            // are cut to zero.
            if (std::fabs(v) < 1) v = 0;
            At(step, axis) = v * dt;
        }
        MoveContent(step);
    }
    const Vector2 clamped = ClampContent();
    if (clamped.x != 0) velocity_.x = 0;
    if (clamped.y != 0) velocity_.y = 0;
    const Vector2 pos = ContentPositionInView();
    // Sampled after clamping, so a drag held against an edge feeds in zero speed. The blend is dt
    // * 10: a 0.02 s frame takes 20% of the new speed.
    if (dragging_ && dt > 0 && haveLast_) {
        const Vector2 frameVelocity = (pos - lastContentPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, dt * 10);
    }
    lastContentPosition_ = pos;
    haveLast_ = true;
    NotifyIfMoved();
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::zero();
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    if (!v || !content) return;
    dragging_ = true;
    dragStartPointer_ = v->ScreenToLocalPoint(data.position);
    dragStartContent_ = ContentPositionInView();
    // Drops the sample from before the drag, so the first frame sets a new reference before any
    // speed is measured.
    haveLast_ = false;
}

void ScrollView::OnDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    if (!dragging_ || !v || !content) return;
    const Vector2 pointer = v->ScreenToLocalPoint(data.position);
    // Aims from the start of the drag, not the last event, so errors don't add up, and content
    // stopped at an edge waits until the pointer has come back over the excess.
    Vector2 move = dragStartContent_ + (pointer - dragStartPointer_) - ContentPositionInView();
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    MoveContent(move);
    ClampContent();
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace Engine::UI
