#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

class RectTransform;

// The root of a UI tree drawn over the screen. Its rectangle covers the screen in canvas
// units (screen pixels / scaleFactor()); children are placed in it by their rect
// transforms. A canvas inside another canvas is part of that canvas's tree; disabling it
// hides its subtree.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortingOrder = 0;  // higher draws later (on top)
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // With ScaleWithScreenSize: 0 follows the width, 1 the height, between mixes the two.
    float matchWidthOrHeight = 0;
    // With ConstantPixelSize.
    float constantScaleFactor = 1;

    float scaleFactor() const;
    // The screen pixels the canvas covers.
    Rect pixelRect() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    void Awake() override;
    // Sizes and places the canvas from the screen.
    void Refresh();

    // The draw list of this frame: every active root canvas, lowest sorting order first,
    // each in hierarchy order (parents before children, siblings in order). Built at the
    // first call in a frame (the renderer's, when it draws), on the layout of the UI hooks'
    // pass after LateUpdate.
    static const UiDrawList& CurrentDrawList();
    // The UI hooks' pass after LateUpdate: this frame's layout, once, without the list.
    static void LayOutFrame();
    // Rebuilds the list now (tests, or after a change made after the frame's build).
    static const UiDrawList& RebuildDrawList();
    // Makes the next CurrentDrawList call rebuild (the UI hooks call it after Update).
    static void InvalidateDrawList();
    // Layout of every active root canvas: canvas size, anchors, layout groups and
    // content-size fitters. Run by the UI hooks and before each pointer dispatch.
    static void UpdateLayout();

private:
    static const UiDrawList& BuildDrawList();
};

}  // namespace Engine::UI
