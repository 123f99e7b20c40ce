#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of
// the parent), a pivot (fraction of its own rectangle), an anchored position (of the pivot
// from the anchors' reference point) and a size delta (size beyond the anchors' span).
//
// It drives the object's Transform: the local position is the anchor reference point plus
// the anchored position, in the parent rectangle's units, so world positions under a
// canvas are screen pixels and scale and rotation come from the Transform. Moving the
// Transform directly is taken into the anchored position at the next read, so position
// tweens on either work. A new rect transform starts at anchored position (0, 0) and
// places its object there at its first use. Parent UI objects with SetParent(parent, false)
// to keep the anchored position.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, added when missing.
    static RectTransform* Of(GameObject* go);
    // A new UI object under `parent` (may be null) with a rect transform.
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    // Local rectangle, the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent at `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Axis-aligned bounds of the corners.
    Rect ScreenRect() const;
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The parent object's rect transform, or null.
    RectTransform* parentRect() const;

    // Re-places the Transform from the anchors (after a parent's size changed).
    void Refresh();

    void Awake() override { Refresh(); }

    // Set by the canvas on its own rect transform, whose size and placement it drives.
    void SetDrivenByCanvas(bool value) { drivenByCanvas_ = value; }
    bool drivenByCanvas() const { return drivenByCanvas_; }

private:
    Rect ParentRectLocal() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Absorb() const;
    void Apply();
    void RefreshChain() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool drivenByCanvas_ = false;

    // The anchored position is the truth; the Transform's local x and y are derived from
    // it. written_ remembers what was last written, so a direct move is noticed.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 written_;
    mutable bool synced_ = false;
};

}  // namespace Engine::UI
