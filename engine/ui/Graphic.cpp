/*
 * Finds a graphic's RectTransform and fills the draw command fields that graphics share, taking
 * place and clip from the context and mixing the colours.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

UiDrawCommand Graphic::BaseCommand(const DrawContext& ctx, Color c) {
    UiDrawCommand cmd;
    cmd.rect = ctx.rect;
    cmd.rotationDegrees = ctx.rotationDegrees;
    cmd.clip = ctx.clip;
    cmd.clipped = ctx.clipped;
    // Factors multiply: a colour, a tint and a group each with alpha 0.5 give 0.125.
    cmd.color = {c.r * ctx.tint.r, c.g * ctx.tint.g, c.b * ctx.tint.b,
                 c.a * ctx.tint.a * ctx.alpha};
    cmd.outline = ctx.outline;
    if (cmd.outline.a > 0) cmd.outline.a *= ctx.alpha;
    cmd.sortOrder = ctx.sortOrder;
    return cmd;
}

}  // namespace Engine::UI
