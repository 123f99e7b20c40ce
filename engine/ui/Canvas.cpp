/*
 * Lays out the root canvases and flattens their graphics into one draw list shared by all of them.
 * Layout runs from each canvas down its tree, since a child's rectangle depends on its parent's.
 * Two frame stamps kept beside the list record when layout and list were last done, so an early
 * layout pass can be reused when the list is first asked for. Invalidating resets both stamps, and
 * the next request does both steps again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

namespace {
struct DrawListState {
    UiDrawList list;
    int builtFrame = -1;
    int laidOutFrame = -1;
};
DrawListState& D() {
    static DrawListState d;
    return d;
}

// Parents come first: the fitter sets this object's size, the group arranges children within it,
// and only then are the children visited. A child without a RectTransform ends the descent, so
// nothing beneath it is laid out.
void LayoutTree(RectTransform* rt) {
    GameObject* go = rt->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    rt->Refresh();
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) g->Arrange();
    const auto children = go->transform()->children();
    for (Transform* child : children)
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) LayoutTree(c);
}
}  // namespace

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // Mixing the logarithms makes opposite ratios cancel: at twice the reference width, half its
    // height and a match of 0.5, the logs 1 and -1 give 2^0 = 1, where a plain average would give
    // 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// An ancestor canvas counts even when it is disabled.
bool Canvas::isRootCanvas() const {
    Transform* t = transform();
    if (!t) return false;
    for (Transform* p = t->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    Refresh();
}

void Canvas::Refresh() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!isRootCanvas()) {
        rt->SetDrivenByCanvas(false);
        return;
    }
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetDrivenByCanvas(true);
    // Size times scale gives back the screen: 540 pixels at scale 0.5 make 1080 units.
    rt->SetSizeDelta({w / s, h / s});
    // Written only on change, so the transform's change flag means something.
    Transform* t = transform();
    const Vector3 centre{w / 2, h / 2, 0};
    if (!(t->position() == centre)) t->SetPosition(centre);
    if (!(t->rotation() == Quaternion::identity())) t->SetRotation(Quaternion::identity());
    if (!(t->localScale() == Vector3(s, s, 1))) t->SetLocalScale({s, s, 1});
}

void Canvas::UpdateLayout() {
    for (Canvas* c : detail::RootCanvasesBackToFront()) {
        c->Refresh();
        if (RectTransform* rt = c->rectTransform()) LayoutTree(rt);
    }
}

const UiDrawList& Canvas::RebuildDrawList() {
    UpdateLayout();
    D().laidOutFrame = Time::frameCount();
    return BuildDrawList();
}

// Refills the shared list in place, so a reference returned earlier shows the new contents.
const UiDrawList& Canvas::BuildDrawList() {
    auto& d = D();
    d.list.clear();
    std::unordered_map<const Graphic*, const Selectable*> tints;
    // When several enabled selectables share a target graphic, the last one visited sets its tint.
    for (Selectable* s : World::FindObjectsByType<Selectable>())
        if (s->enabled())
            if (Graphic* g = s->targetGraphic.Get()) tints[g] = s;
    for (const auto& item : detail::CollectItems()) {
        DrawContext ctx = detail::ContextFor(item);
        if (auto it = tints.find(item.graphic); it != tints.end())
            ctx.tint = it->second->CurrentTint();
        item.graphic->AppendDrawCommands(d.list, ctx);
    }
    // The keyboard's own line stands over every canvas.
    TouchScreenKeyboard::AppendInputLine(
        d.list, {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    d.builtFrame = Time::frameCount();
    return d.list;
}

const UiDrawList& Canvas::CurrentDrawList() {
    auto& d = D();
    if (d.builtFrame == Time::frameCount()) return d.list;
    // Laid out already this frame (the end-of-frame pass), nothing invalidated since.
    if (d.laidOutFrame == Time::frameCount()) return BuildDrawList();
    return RebuildDrawList();
}

void Canvas::LayOutFrame() {
    auto& d = D();
    // A list built this frame implies its layout was done too.
    if (d.builtFrame == Time::frameCount() || d.laidOutFrame == Time::frameCount()) return;
    UpdateLayout();
    d.laidOutFrame = Time::frameCount();
}

// Clearing the layout stamp as well makes the next list use fresh rectangles, not just fresh
// commands.
void Canvas::InvalidateDrawList() {
    D().builtFrame = -1;
    D().laidOutFrame = -1;
}

}  // namespace Engine::UI
