/*
 * Turns the frame's touches into calls on UI handlers. Process hands the frame to the current
 * system, whose ProcessTouches lays out the canvases, takes one list of items and one of touches,
 * and leads each finger through press, drag, release and click. What must last between frames is
 * kept in pointers_ under the touch id: Began makes the entry, later phases read it, and it goes
 * when the touch does. Handlers are looked up afresh for each call, so an object may gain or lose
 * them between two events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

namespace {
// Kept in the order of enabling, so the front entry is the current system and the next one takes
// over when it is disabled.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> s;
    return s;
}

// Enabled components of the object that implement H.
template <class H>
std::vector<std::pair<H*, Ref<Component>>> HandlersOn(GameObject* go) {
    std::vector<std::pair<H*, Ref<Component>>> out;
    if (!go || !go->IsAlive()) return out;
    for (Component* c : go->GetAllComponents())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c)) out.emplace_back(h, Ref<Component>(c));
    return out;
}

// The first object from `start` up through its parents with a handler of H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    // Climbs so that a press on a button's text finds the button. Disabled components do not
    // count, so an object whose only handler is disabled is passed over in favour of its parents.
    if (!start || !start->IsAlive()) return nullptr;
    for (Transform* t = start->transform(); t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Calls every handler of H on the object; one that throws is logged and the next runs.
template <class H, class F>
void Execute(GameObject* go, F&& call) {
    for (auto& [handler, life] : HandlersOn<H>(go)) {
        // An earlier handler in this loop may have destroyed this component; the raw pointer could
        // not show that, the Ref beside it does.
        if (!life) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            // Asks the Ref again, because the handler may have destroyed its own component before
            // it threw.
            Debug::LogException(e, life.Get());
        }
    }
}

GameObject* Topmost(const std::vector<detail::CanvasItem>& items, Vector2 p) {
    // The items run from bottom to top, so the first hit from the back is the topmost. The list is
    // taken once per frame and handlers run after that, hence the test for graphics that have died
    // since.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->graphic->IsAlive() && detail::IsHit(*it, p)) return it->object;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& s = Systems();
    return s.empty() ? nullptr : s.front();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // Fingers still down are forgotten without a release or an end of drag. If the system is
    // enabled again, their later phases find no entry and are skipped until a new Began.
    std::erase(Systems(), this);
    pointers_.clear();
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    Canvas::UpdateLayout();
    return Topmost(detail::CollectItems(), screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A press on empty space has an entry too, but with a null raycast, so it does not count as
    // being over the UI.
    for (const auto& [id, st] : pointers_)
        if ((pointerId < 0 || id == pointerId) && st.raycast) return true;
    return false;
}

void EventSystem::Process() {
    if (EventSystem* es = current()) es->ProcessTouches();
}

void EventSystem::Reset() {
    for (EventSystem* es : Systems()) es->pointers_.clear();
}

void EventSystem::ProcessTouches() {
    const auto& touches = Input::Touchscreen::touches();
    // With no touches but some pointers left, the work must go on, since the cleanup at the end is
    // what drops them.
    if (touches.empty() && pointers_.empty()) return;
    Canvas::UpdateLayout();
    const auto items = detail::CollectItems();
    const auto touchList = touches;  // handlers may feed input; keep this frame's view

    for (const Input::Touch& touch : touchList) {
        auto found = pointers_.find(touch.touchId);
        if (touch.phase == Input::TouchPhase::Began) {
            PointerState st;
            GameObject* hit = Topmost(items, touch.screenPosition);
            st.raycast = hit;
            st.pressPosition = st.position = touch.screenPosition;
            st.pressTime = touch.startTime;
            st.eligibleForClick = true;
            PointerEventData data;
            data.pointerId = touch.touchId;
            data.position = data.pressPosition = touch.screenPosition;
            data.pointerCurrentRaycast = hit;
            data.eligibleForClick = true;
            GameObject* down = HandlerObject<IPointerDownHandler>(hit);
            GameObject* click = HandlerObject<IPointerClickHandler>(hit);
            GameObject* drag = HandlerObject<IDragHandler>(hit);
            // An object that handles only clicks still becomes the press, so it is the one that
            // gets OnPointerUp later.
            data.pointerPress = down ? down : click;
            data.pointerDrag = drag;
            Execute<IPointerDownHandler>(down,
                                         [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            st.press = down ? down : click;
            st.click = click;
            st.drag = drag;
            if (drag)
                Execute<IInitializePotentialDragHandler>(
                    drag,
                    [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
            // Stored after the press handlers have run, so IsPointerOverGameObject does not yet
            // see this press from inside OnPointerDown. An old entry with the same id is
            // overwritten.
            pointers_[touch.touchId] = st;
            continue;
        }
        if (found == pointers_.end()) continue;
        PointerState& st = found->second;
        PointerEventData data;
        data.pointerId = touch.touchId;
        data.position = touch.screenPosition;
        // Measured from the last position seen, so st.position may be updated only after this.
        data.delta = touch.screenPosition - st.position;
        data.pressPosition = st.pressPosition;
        data.clickTime = touch.time;
        data.dragging = st.dragging;
        data.eligibleForClick = st.eligibleForClick;
        data.pointerPress = st.press.Get();
        data.pointerDrag = st.drag.Get();
        data.pointerCurrentRaycast = st.raycast.Get();
        st.position = touch.screenPosition;

        // Drag: begins once the finger has moved far enough; the press then loses its click.
        if (touch.phase != Input::TouchPhase::Canceled && st.drag) {
            // The distance is taken from the press point, not summed over frames. With a threshold
            // of 10, a finger 6 pixels away and then 12 begins its drag on the second frame, and
            // the first OnDrag of that frame carries a delta of 6, not 12.
            if (!st.dragging &&
                Vector2::Distance(touch.screenPosition, st.pressPosition) >= pixelDragThreshold) {
                st.dragging = data.dragging = true;
                Execute<IBeginDragHandler>(st.drag.Get(),
                                           [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
                // A press on some other object than the dragged one is released early and dropped,
                // so the end of the touch does not release it twice. When both are the same object
                // it stays pressed until the finger lifts.
                if (st.press.Get() != st.drag.Get()) {
                    Execute<IPointerUpHandler>(st.press.Get(),
                                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                    st.press = nullptr;
                    st.click = nullptr;
                    data.pointerPress = nullptr;
                }
                st.eligibleForClick = data.eligibleForClick = false;
            }
            if (st.dragging && !(data.delta == Vector2::zero()))
                Execute<IDragHandler>(st.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
        }

        if (touch.phase == Input::TouchPhase::Ended || touch.phase == Input::TouchPhase::Canceled) {
            Execute<IPointerUpHandler>(st.press.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (touch.phase == Input::TouchPhase::Ended && st.eligibleForClick && st.click) {
                GameObject* hit = Topmost(items, touch.screenPosition);
                data.pointerCurrentRaycast = hit;
                // Compares the objects that handle the click, not the graphics hit: pressing a
                // button's text and releasing on its background is still a click. A canceled touch
                // gets its release but never a click.
                if (HandlerObject<IPointerClickHandler>(hit) == st.click.Get()) {
                    data.clickCount = touch.tapCount > 0 ? touch.tapCount : 1;
                    Execute<IPointerClickHandler>(
                        st.click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
                }
            }
            if (st.dragging)
                Execute<IEndDragHandler>(st.drag.Get(),
                                         [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            // Erased last, because st refers into the map and the calls above still read it.
            pointers_.erase(touch.touchId);
        }
    }
    // Forget pointers whose touch is gone without an end we saw.
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::none_of(touchList.begin(), touchList.end(),
                            [&](const Input::Touch& t) { return t.touchId == entry.first; });
    });
}

}  // namespace Engine::UI
