#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

// Pictures the sprite source paints beside the catalogue icons: each returns null for a name
// it does not draw.
namespace Content::Menu::Icons {

// "power", "homing", ...: a badge of the skill's own colour around a glyph of what it does.
std::shared_ptr<Engine::Texture2D> Skill(const std::string& skill);
// A debugger page's or control's glyph ("GeneralInfoDebugScreen", "toggle_on", ...), white
// on clear: the debugger tints it.
std::shared_ptr<Engine::Texture2D> Debugger(const std::string& name);
// A shop coin pack by its place in the list from 1 (a coin) to 6 (a heap): more coins, a
// bigger pile.
std::shared_ptr<Engine::Texture2D> CoinPile(int pack);
// The mark of an offer paid with a video, over the lower right of `icon`.
std::shared_ptr<Engine::Texture2D> WithVideoMark(std::shared_ptr<Engine::Texture2D> icon);

// The rating dialog's star, white (the dialog tints it).
std::shared_ptr<Engine::Texture2D> RatingStar();
// The tutorial's pointing hand, the tip of its finger at the top.
std::shared_ptr<Engine::Texture2D> PointingHand();
// A participant's portrait when the look brings none: head and shoulders on a disc.
std::shared_ptr<Engine::Texture2D> DefaultHead();
// A padlock, white (tinted by the screen).
std::shared_ptr<Engine::Texture2D> Padlock();
// An arrow up or down, white.
std::shared_ptr<Engine::Texture2D> Arrow(bool up);
// A tournament stage's art, 0 the Qualifiers to 3 the Final.
std::shared_ptr<Engine::Texture2D> TournamentStage(int stage);

}  // namespace Content::Menu::Icons
