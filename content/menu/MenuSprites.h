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
constexpr const char* kLockSprite = "UI/Lock";
constexpr const char* kArrowUpSprite = "UI/ArrowUp";
constexpr const char* kArrowDownSprite = "UI/ArrowDown";
// Pictures of screens outside the menu, which name them as plain text.
constexpr const char* kRatingStarSprite = "AppRater/Star";
constexpr const char* kHandSprite = "Tutorial/Hand";
constexpr const char* kDefaultHeadSprite = "Portraits/Head";
// A tournament stage's art is "Tournament/Stages/1" (the Qualifiers) to ".../4" (the Final).
constexpr const char* kStageArtPrefix = "Tournament/Stages/";

// The picture of a sprite the data assets or screens name: item, bag, shop, skill and
// league icons, shop backgrounds, the debugger's page glyphs, and the pictures above. Painted in
// code and cached; null (logged once) for a name it does not know. A file under content/resources
// wins: Texture2D asks this only when there is none.
std::shared_ptr<Engine::Texture2D> PaintSprite(const std::string& name);

// Makes PaintSprite the engine's source of sprites without files.
void RegisterSpriteSource();

}  // namespace Content::Menu
