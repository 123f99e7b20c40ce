/*
 * Draws an image as one command, a plain rectangle when the sprite name is empty, with fill
 * settings passed on only for Filled images.
 */
#include "engine/ui/Image.h"

namespace Engine::UI {

void Image::AppendDrawCommands(UiDrawList& out, const DrawContext& context) const {
    UiDrawCommand cmd = BaseCommand(context, color);
    cmd.kind = sprite.empty() ? UiDrawCommand::Kind::Rect : UiDrawCommand::Kind::Image;
    cmd.sprite = sprite;
    if (type == Type::Filled) {
        cmd.fill = fillMethod;
        cmd.fillAmount = fillAmount_;
    }
    out.push_back(std::move(cmd));
}

}  // namespace Engine::UI
