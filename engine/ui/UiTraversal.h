#pragma once

// The canvas walk shared by drawing and pointer hit-testing; internal to engine/ui.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
}

namespace Engine::UI::detail {

struct CanvasItem {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    Rect clip;
    bool clipped = false;
    int sortOrder = 0;
    Color outline = Color::clear();
};

// Active, enabled root canvases, lowest sorting order first (ties in creation order).
std::vector<Canvas*> RootCanvasesBackToFront();
// Every enabled graphic of those canvases, back to front.
std::vector<CanvasItem> CollectItems();
// Where the item's graphic is on screen.
DrawContext ContextFor(const CanvasItem& item);
// Whether the item is a pointer target at the point.
bool IsHit(const CanvasItem& item, Vector2 screenPoint);
// The canvas groups above allow input (stopping at one that ignores its parents).
bool GroupsAllowInteraction(const Component* component);

}  // namespace Engine::UI::detail
