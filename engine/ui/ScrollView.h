#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class RectTransform;

// Content larger than its viewport, moved by dragging. Normalised positions run from 0
// (left, bottom) to 1 (right, top); an axis whose content fits in the viewport keeps its
// position. Clamped movement keeps the content covering the viewport (content smaller than
// the viewport sits where its pivot puts it). Dragging and inertia run in real time.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    bool clipContent = true;          // the viewport clips the content's drawing and input
    UiEvent<Vector2> onValueChanged;

    RectTransform* viewRect() const;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float verticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    // The content's bounds and the viewport's rectangle, in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // Moves the content by `delta` in the viewport's local space.
    void MoveContent(Vector2 delta);
    // Applies the clamped movement now; returns how far the content was moved.
    Vector2 ClampContent();

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);
    Vector2 ContentPositionInView() const;
    void NotifyIfMoved();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    Vector2 lastContentPosition_;
    bool haveLast_ = false;
    Vector2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace Engine::UI
