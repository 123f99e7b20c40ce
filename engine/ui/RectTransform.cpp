/*
 * Converts between anchors, pivot and size on one side and the Transform's local position on the
 * other. Setters that affect placement first absorb any direct move of the Transform, then change
 * their field, then apply the result; skipping the first step would overwrite the move. Sizes are
 * not cached: a rectangle is computed from its parent's on each request, up to a canvas-driven
 * one. Screen queries refresh the chain of parents first, since world points depend on every
 * Transform above.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    // Parented before the component is added, so that its first placement is already made against
    // the parent's rectangle.
    if (parent) go->transform()->SetParent(parent, false);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* t = transform();
    if (!t || !t->parent()) return nullptr;
    return t->parent()->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentRectLocal() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return Rect();
}

// The point in the parent's rectangle that the anchored position is measured from. With split
// anchors the pivot picks the place between them: anchors 0.25 and 0.75 with pivot 0.5 give 0.5 of
// the parent's width.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * fx, pr.y + pr.height * fy};
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (!drivenByCanvas_) {
        const Rect pr = ParentRectLocal();
        // Anchors 0 and 1 in a parent 1080 wide with a size delta of -40 give a width of 1040.
        size = {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Adds whatever the Transform moved since the last write to the anchored position. It is const
// because plain reads need it too, which is why the fields it changes are mutable.
void RectTransform::Absorb() const {
    Transform* t = transform();
    if (!t || drivenByCanvas_) return;
    if (!synced_) {  // first use: the anchored position (0, 0 when new) places the object
        const_cast<RectTransform*>(this)->Apply();
        return;
    }
    const Vector3 local = t->localPosition();
    const Vector2 now{local.x, local.y};
    if (!(now == written_)) {
        anchoredPosition_ += now - written_;
        written_ = now;
    }
}

void RectTransform::Apply() {
    Transform* t = transform();
    if (!t || drivenByCanvas_) return;
    const Vector2 p = AnchorReference(ParentRectLocal()) + anchoredPosition_;
    const Vector3 local = t->localPosition();
    if (local.x != p.x || local.y != p.y) t->SetLocalPosition({p.x, p.y, local.z});
    // Recorded even when the Transform already stood there; a stale value would make the next read
    // take the difference for a direct move.
    written_ = p;
    synced_ = true;
}

void RectTransform::Refresh() {
    Absorb();
    Apply();
}

// Goes up to the first ancestor without a rect transform, then refreshes from the top down to this
// one.
void RectTransform::RefreshChain() const {
    std::vector<RectTransform*> chain;
    for (auto* r = const_cast<RectTransform*>(this); r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    Absorb();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Absorb();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Absorb();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Absorb();
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Absorb();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    Absorb();
    pivot_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    // The pivot's place does not depend on the object's own size, so there is nothing to apply
    // here. Children pick up the new size when they are refreshed.
    sizeDelta_ = v;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRectLocal();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Absorb();
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    const int axis = horizontal ? 0 : 1;
    auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    auto get = [axis](const Vector2& v) { return axis == 0 ? v.x : v.y; };
    set(anchorMin_, anchor);
    set(anchorMax_, anchor);
    set(sizeDelta_, size);
    // The position is that of the pivot, so its part of the size is added to the inset. With inset
    // 20, size 100 and pivot 0.5 it is 70 from the left or bottom edge and -70 from the right or
    // top. The other axis is left alone.
    const float p = get(pivot_);
    set(anchoredPosition_, far ? -inset - size * (1 - p) : inset + size * p);
    Apply();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    RefreshChain();
    const Rect r = rect();
    Transform* t = transform();
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0},
                              {r.xMin(), r.yMax(), 0},
                              {r.xMax(), r.yMax(), 0},
                              {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) corners[i] = t ? t->TransformPoint(local[i]) : local[i];
}

// A rotated rectangle yields a larger one: a 100 x 100 square turned by 45 degrees gives about 141
// x 141.
Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 p) const {
    RefreshChain();
    Transform* t = transform();
    if (!t) return p;
    const Vector3 local = t->InverseTransformPoint({p.x, p.y, 0});
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    if (Transform* t = transform()) {
        const Vector3 s = t->lossyScale();
        // A zero scale has no inverse, so the point could not be mapped back to local space.
        if (s.x == 0 || s.y == 0) return false;  // collapsed (a scale tween from 0)
    }
    const Rect r = rect();
    const Vector2 l = ScreenToLocalPoint(p);
    // All four edges count as inside, so two touching rectangles both contain a point on their
    // shared edge.
    return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

}  // namespace Engine::UI
