/*
 * Flattens the enabled canvases into one back-to-front list of graphics. CollectItems first notes
 * the scroll views' viewports, then Visit walks each root canvas, parent before child, passing
 * group alpha, raycast blocking and clipping down the tree. ContextFor turns an item into a screen
 * rectangle with its drawing state, and IsHit tests a point against an item.
 * GroupsAllowInteraction works without the list and climbs from a component towards the root.
 */
#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UI::detail {

namespace {
// What an object hands down to its children. Visit takes it by value, so a change made in one
// branch doesn't leak into its siblings.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    Rect clip;
    bool clipped = false;
    int sortOrder = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't overlap give a zero size, not a negative one: spans 0 to 10 and 20 to
    // 30 give x0 20, x1 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject* go, const GameObject* root, Walk walk,
           const std::unordered_set<const GameObject*>& viewports, std::vector<CanvasItem>& out) {
    if (!go->activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree; the root was checked before the walk.
    if (go != root)
        if (auto* nested = go->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // With alpha 0.5 from above and 0.5 here, the result is 0.25, or 0.5 when the group
        // ignores its parents.
        if (g->ignoreParentGroups) {
            walk.alpha = g->alpha();
            walk.blocks = g->blocksRaycasts;
        } else {
            walk.alpha *= g->alpha();
            walk.blocks = walk.blocks && g->blocksRaycasts;
        }
    }
    Color outline = Color::clear();
    if (auto* o = go->GetComponent<Outline>(); o && o->enabled()) outline = o->effectColor;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        CanvasItem item;
        item.graphic = g;
        item.object = go;
        item.alpha = walk.alpha;
        item.blocksRaycasts = walk.blocks;
        item.clip = walk.clip;
        item.clipped = walk.clipped;
        item.sortOrder = walk.sortOrder;
        item.outline = outline;
        out.push_back(item);
    }
    // Comes after the object's own graphics, so a viewport clips its children but not its own
    // background.
    if (viewports.count(go)) {
        if (auto* rt = go->GetComponent<RectTransform>()) {
            const Rect r = rt->ScreenRect();
            walk.clip = walk.clipped ? Intersect(walk.clip, r) : r;
            walk.clipped = true;
        }
    }
    const auto children = go->transform()->children();
    for (Transform* child : children) Visit(child->gameObject(), root, walk, viewports, out);
}
}  // namespace

std::vector<Canvas*> RootCanvasesBackToFront() {
    std::vector<Canvas*> roots;
    for (Canvas* c : World::FindObjectsByType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    // A stable sort, so canvases with equal orders keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

std::vector<CanvasItem> CollectItems() {
    std::unordered_set<const GameObject*> viewports;
    for (ScrollView* s : World::FindObjectsByType<ScrollView>())
        if (s->enabled() && s->clipContent)
            if (RectTransform* v = s->viewRect()) viewports.insert(v->gameObject());
    std::vector<CanvasItem> out;
    for (Canvas* c : RootCanvasesBackToFront()) {
        Walk walk;
        walk.sortOrder = c->sortingOrder;
        Visit(c->gameObject(), c->gameObject(), walk, viewports, out);
    }
    return out;
}

DrawContext ContextFor(const CanvasItem& item) {
    DrawContext ctx;
    RectTransform* rt = item.graphic->rectTransform();
    Transform* t = item.object->transform();
    if (rt) {
        const Rect r = rt->rect();
        Vector3 corners[4];
        rt->GetWorldCorners(corners);  // refreshes the chain of placements
        const Vector3 centre = t->TransformPoint({r.center().x, r.center().y, 0});
        const Vector3 s = t->lossyScale();
        // The size is taken before rotation, and the turn goes into rotationDegrees. fabs keeps a
        // mirrored scale from giving a negative size: width 100 at scale -2 becomes 200.
        const float w = std::fabs(r.width * s.x), h = std::fabs(r.height * s.y);
        ctx.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
        ctx.scale = std::fabs(s.y);
        float z = t->eulerAngles().z;
        // Brings the angle to a signed turn, so 350 becomes -10; anything under a thousandth of a
        // degree then counts as 0.
        if (z > 180) z -= 360;
        ctx.rotationDegrees = std::fabs(z) < 1e-3f ? 0.0f : z;
    }
    ctx.clip = item.clip;
    ctx.clipped = item.clipped;
    ctx.alpha = item.alpha;
    ctx.outline = item.outline;
    ctx.sortOrder = item.sortOrder;
    return ctx;
}

bool IsHit(const CanvasItem& item, Vector2 p) {
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) return false;
    // A graphic can't be hit where its viewport hides it, even though its own rectangle reaches
    // there.
    if (item.clipped && !item.clip.Contains(p)) return false;
    RectTransform* rt = item.graphic->rectTransform();
    return rt && rt->ContainsScreenPoint(p);
}

bool GroupsAllowInteraction(const Component* component) {
    if (!component || !component->gameObject()) return false;
    for (Transform* t = component->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Takes effect after the loop, so the other groups on this same object can still
            // refuse.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine::UI::detail
