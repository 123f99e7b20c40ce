#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Content::Menu {

// Shapes the screens use by name.
constexpr const char* kCircleSprite = "UI/Circle";
constexpr const char* kRingSprite = "UI/Ring";
constexpr const char* kRoundedSprite = "UI/Rounded";
constexpr const char* kGearSprite = "UI/Gear";

// The picture of a sprite the data assets or screens name: item, bag, shop, skill and
// league icons, shop backgrounds, and the shapes above. Painted in code and cached; null
// (logged once) for a name it does not know. A file under content/resources wins: Texture2D
// asks this only when there is none.
std::shared_ptr<Engine::Texture2D> PaintSprite(const std::string& name);

// Makes PaintSprite the engine's source of sprites without files.
void RegisterSpriteSource();

}  // namespace Content::Menu
