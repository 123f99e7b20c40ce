#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

class RectTransform;

// Where and how a graphic is drawn this frame, worked out by the canvas walk.
struct DrawContext {
    Rect rect;  // screen pixels, unrotated, centred on the element
    float rotationDegrees = 0;
    Rect clip;
    bool clipped = false;
    float alpha = 1;              // canvas groups
    Color tint = Color::white();  // selectable state colour
    Color outline = Color::clear();
    int sortOrder = 0;
    float scale = 1;  // screen pixels per canvas unit (the element's world scale)
};

// A visible UI element. Enabled graphics are drawn; those with raycastTarget are pointer
// targets (even when fully transparent, as long as their canvas groups block).
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    void Awake() override;

    // Appends this graphic's primitives.
    virtual void AppendDrawCommands(UiDrawList& out, const DrawContext& context) const = 0;

protected:
    // A command with the common fields filled.
    static UiDrawCommand BaseCommand(const DrawContext& context, Color color);
};

}  // namespace Engine::UI
