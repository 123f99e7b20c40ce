/*
 * Moves a scroll view's content until one page sits in the middle of the viewport. GoToPage
 * measures the way with OffsetToCentre and either moves at once or leaves it to LateUpdate, which
 * covers it over snapDuration. A new drag stops that, and its end picks a page and calls GoToPage
 * again. The page list is rebuilt from the content's children whenever it is needed, so an index
 * holds only while the active children stay the same.
 */
#include "engine/ui/HorizontalSnapScroller.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UI {

namespace {
std::vector<RectTransform*> Pages(ScrollView* s) {
    std::vector<RectTransform*> out;
    if (!s || !s->content) return out;
    for (Transform* child : s->content->transform()->children()) {
        GameObject* go = child->gameObject();
        // Inactive children take no index: with the second of three switched off, the third is
        // page 1.
        if (!go->activeSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}
}  // namespace

ScrollView* HorizontalSnapScroller::Scroll() const {
    if (ScrollView* s = scrollView.Get()) return s;
    return GetComponent<ScrollView>();
}

void HorizontalSnapScroller::AddPage(GameObject* page) {
    ScrollView* s = Scroll();
    if (!page || !s || !s->content) return;
    page->transform()->SetParent(s->content->transform(), false);
    page->transform()->SetAsLastSibling();
}

int HorizontalSnapScroller::pageCount() const {
    return static_cast<int>(Pages(Scroll()).size());
}

float HorizontalSnapScroller::OffsetToCentre(int index) const {
    ScrollView* s = Scroll();
    const auto pages = Pages(s);
    if (index < 0 || index >= static_cast<int>(pages.size()) || !s->viewRect()) return 0;
    Vector3 corners[4];
    pages[index]->GetWorldCorners(corners);
    Transform* vt = s->viewRect()->transform();
    // Corners 0 and 2 are opposite, so the middle of their x values is the page's centre. A page
    // from 900 to 1300 in a view centred on 500 gives 500 - 1100 = -600, a move to the left.
    const float x0 = vt->InverseTransformPoint(corners[0]).x;
    const float x1 = vt->InverseTransformPoint(corners[2]).x;
    return s->ViewBounds().center().x - (x0 + x1) / 2;
}

int HorizontalSnapScroller::NearestPage() const {
    const int n = pageCount();
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(OffsetToCentre(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void HorizontalSnapScroller::SetPage(int index) {
    if (index == currentPage_) return;
    currentPage_ = index;
    onPageChanged.Invoke(index);
}

void HorizontalSnapScroller::GoToPage(int index, bool animate) {
    ScrollView* s = Scroll();
    const int n = pageCount();
    if (!s || n == 0) return;
    index = Mathf::Clamp(index, 0, n - 1);
    const float offset = OffsetToCentre(index);
    s->StopMovement();
    if (!animate || snapDuration <= 0) {
        snapping_ = false;
        s->MoveContent({offset, 0});
        s->ClampContent();
    } else {
        snapping_ = true;
        snapElapsed_ = 0;
        snapTotal_ = offset;
        snapDone_ = 0;
    }
    // The page changes when the animation starts, not when it settles, so two quick calls of
    // NextPage go two pages on.
    SetPage(index);
}

void HorizontalSnapScroller::LateUpdate() {
    if (!snapping_) return;
    ScrollView* s = Scroll();
    if (!s) {
        snapping_ = false;
        return;
    }
    snapElapsed_ += Time::unscaledDeltaTime();
    const float t = Mathf::Clamp01(snapElapsed_ / snapDuration);
    const float want = snapTotal_ * Mathf::SmoothStep(0, 1, t);
    // Moves only by what is new since the last frame: of a total of 400, half the time gives 200,
    // and if 150 is done, 50 is moved.
    s->MoveContent({want - snapDone_, 0});
    snapDone_ = want;
    s->StopMovement();
    if (t >= 1) {
        snapping_ = false;
        s->ClampContent();
    }
}

void HorizontalSnapScroller::OnBeginDrag(PointerEventData& data) {
    snapping_ = false;
    dragStartX_ = data.position.x;
    dragStartTime_ = Time::realtimeSinceStartupAsDouble();
}

void HorizontalSnapScroller::OnEndDrag(PointerEventData& data) {
    ScrollView* s = Scroll();
    if (!s) return;
    // The flick is judged on the whole drag, not on the smoothed scroll speed.
    const double held = Time::realtimeSinceStartupAsDouble() - dragStartTime_;
    const float v = held > 0 ? static_cast<float>((data.position.x - dragStartX_) / held) : 0.0f;
    int target = NearestPage();
    // A flick counts only if the nearest page is still the current one; otherwise the drag has
    // already changed the page. 150 pixels to the left in 0.2 seconds is -750, beyond 600, so page
    // 2 becomes 3. GoToPage clamps the result at both ends.
    if (std::fabs(v) > flickVelocity && target == currentPage_) target += v < 0 ? 1 : -1;
    s->StopMovement();
    GoToPage(target, true);
}

}  // namespace Engine::UI
