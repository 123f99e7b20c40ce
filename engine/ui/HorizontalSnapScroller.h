#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class ScrollView;

// A carousel of pages (the active children of the scroll view's content, in sibling
// order) that settles with a page centred in the viewport. A drag ends on the nearest page,
// or on the next one in the drag's direction when it was a quick flick.
class HorizontalSnapScroller : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<ScrollView> scrollView;    // empty: the one on this object
    float snapDuration = 0.25f;    // seconds of real time
    float flickVelocity = 600.0f;  // screen pixels per second of a drag that count as a flick
    UiEvent<int> onPageChanged;

    // Puts the page under the content as the last page.
    void AddPage(GameObject* page);
    int pageCount() const;
    int currentPage() const { return currentPage_; }
    // Centres a page (clamped to the range); at once, or animated over snapDuration.
    void GoToPage(int index, bool animate = false);
    void NextPage() { GoToPage(currentPage_ + 1, true); }
    void PreviousPage() { GoToPage(currentPage_ - 1, true); }
    bool isSnapping() const { return snapping_; }

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    ScrollView* Scroll() const;
    int NearestPage() const;
    // How far the content must move (viewport space, x) to centre the page.
    float OffsetToCentre(int index) const;
    void SetPage(int index);

    int currentPage_ = 0;
    bool snapping_ = false;
    float snapElapsed_ = 0;
    float snapTotal_ = 0;
    float snapDone_ = 0;
    float dragStartX_ = 0;
    double dragStartTime_ = 0;
};

}  // namespace Engine::UI
