/*
 * Turns a sprite name into a texture painted in code. PaintSprite passes the name to Known, which
 * matches whole names and folder prefixes in a fixed order and hands the rest of the name to the
 * painter for that family. A painter gives Canvas a function from u and v to a colour, with v
 * growing upwards. Shapes are mostly kept as one number, positive inside and negative outside,
 * which Edge turns into alpha using the size of one pixel. A null result travels back up to
 * PaintSprite, which logs the name.
 */
#include "content/menu/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "content/menu/IconSprites.h"
#include "content/menu/SpritePaint.h"
#include "content/visuals/VisualTextures.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

namespace Content::Menu {

using Engine::Color;
using Engine::Texture2D;
using Paint::Canvas;
using Paint::Edge;
using Paint::HashColour;
using Paint::kClear;
using Paint::kGold;
using Paint::kGoldDark;
using Paint::kWhite;
using Paint::Radius;
using Paint::RoundedInside;
using Paint::WithAlpha;

namespace {

constexpr Color kGem{0.35f, 0.85f, 1.0f, 1};
constexpr Color kGemDark{0.1f, 0.45f, 0.8f, 1};
constexpr Color kSkillPoint{0.45f, 0.9f, 0.4f, 1};

// With a start of 0, rfind can match only at the very beginning, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Cuts by length alone, so the caller must have checked the prefix first; substr throws if the
// name is shorter than the prefix.
std::string After(const std::string& name, const std::string& prefix) {
    return name.substr(prefix.size());
}

// The catalogue's texture behind an item icon, sampled into the icon.
Color Sample(const std::shared_ptr<Texture2D>& t, float u, float v) {
    // Without a texture the icon is still painted in its own shape, in white.
    if (!t || t->width() <= 0) return kWhite;
    // At u = 1 a texture 64 wide would give x = 64, one past the last column; the clamp brings it
    // back to 63.
    const int x =
        std::clamp(static_cast<int>(u * static_cast<float>(t->width())), 0, t->width() - 1);
    const int y =
        std::clamp(static_cast<int>(v * static_cast<float>(t->height())), 0, t->height() - 1);
    return t->GetPixel(x, y);
}

// Items named "ball_..." become a round ball and all others a framed tile. The painters capture
// the texture by reference, which relies on Canvas running them before it returns.
std::shared_ptr<Texture2D> ItemIcon(const std::string& item) {
    const auto texture = Visuals::ItemTexture("Items/Textures/" + item);
    const float px = 1.0f / 96;
    if (StartsWith(item, "ball_"))
        return Canvas(96, [&](float u, float v) {
            // Distance from the middle of the picture, used below to cut the ball out at 0.46.
            const float r = Radius(u, v);
            Color c = Sample(texture, u, v);
            // A soft shine at the upper left and the three finger holes.
            const float shine = std::fmax(0.0f, 1 - Radius(u + 0.15f, v - 0.15f) * 6);
            // The shine is strongest at (0.35, 0.65) and reaches zero a sixth of the picture away;
            // halving it keeps the item's colour visible at the brightest point.
            c = Color::Lerp(c, kWhite, shine * 0.5f);
            // Radius measures from (0.5, 0.5), so subtracting a hole's centre and adding 0.5 moves
            // the measuring point there: u = 0.42, v = 0.62 gives distance 0 for the first hole.
            // The holes come after the shine so that it cannot lighten them.
            for (Engine::Vector2 hole :
                 {Engine::Vector2{0.42f, 0.62f}, {0.56f, 0.64f}, {0.5f, 0.5f}})
                if (Radius(u - hole.x + 0.5f, v - hole.y + 0.5f) < 0.045f)
                    c = Color(0.05f, 0.05f, 0.06f, 1);
            return WithAlpha(c, Edge(0.46f - r, px));
        });
    // Gear: the item's colours on a rounded tile, framed.
    return Canvas(96, [&](float u, float v) {
        const float inside = RoundedInside(u, v, 0.04f, 0.16f);
        // Samples only the middle of the texture, from 0.1 to 0.9 each way, which leaves out its
        // border.
        Color c = Sample(texture, u * 0.8f + 0.1f, v * 0.8f + 0.1f);
        // The band just within the tile's edge is darkened by 35% to make the frame.
        if (inside < 0.05f) c = Color::Lerp(c, Color(0, 0, 0, 1), 0.35f);
        return WithAlpha(c, Edge(inside, px));
    });
}

// Looks for the grade anywhere in the name, so "bag_pro", "bag3d_pro" and the cloth of the same
// bag get one colour. The first match wins, and a name with no known grade gets a colour worked
// out from its text.
Color BagColour(const std::string& bag) {
    if (bag.find("novice") != std::string::npos) return {0.55f, 0.75f, 0.35f, 1};
    if (bag.find("standard") != std::string::npos) return {0.3f, 0.55f, 0.95f, 1};
    if (bag.find("pro") != std::string::npos) return {0.65f, 0.35f, 0.95f, 1};
    if (bag.find("elite") != std::string::npos) return {0.95f, 0.35f, 0.3f, 1};
    if (bag.find("champion") != std::string::npos) return kGold;
    return HashColour(bag);
}

// A tied sack: a round body, a neck and a knot; the 3D bag's picture is lit from above.
std::shared_ptr<Texture2D> BagIcon(const std::string& bag, bool shaded) {
    const Color base = BagColour(bag);
    const float px = 1.0f / 128;
    return Canvas(128, [=](float u, float v) {
        // Scaling v by 1.1 flattens the circle a little and puts its centre near v = 0.35, so the
        // body spans about 0.04 to 0.65.
        const float body = 0.34f - Radius(u, v * 1.1f + 0.12f);
        const float neck = std::fmin(0.09f - std::fabs(u - 0.5f), std::fmin(v - 0.6f, 0.8f - v));
        const float knot = 0.07f - Radius(u, v - 0.34f);
        // The largest of the three values is the union of the shapes: a pixel belongs to the sack
        // if it lies in any part. The neck starts at 0.6, below the top of the body, so no gap
        // shows between them.
        const float inside = std::fmax(body, std::fmax(neck, knot));
        Color c = base;
        if (knot > 0 && body <= 0) c = Color::Lerp(base, kGold, 0.6f);
        // Colours the whole row from 0.60 to 0.64; the alpha below trims the cord to the sack's
        // outline.
        if (std::fabs(v - 0.62f) < 0.02f) c = kGold;  // the cord
        // Only the lower half darkens: nothing at v = 0.5 and above, 24% at v = 0.1.
        if (shaded) c = Color::Lerp(c, Color(0, 0, 0, 1), Engine::Mathf::Clamp01(0.5f - v) * 0.6f);
        return WithAlpha(c, Edge(inside, px));
    });
}

std::shared_ptr<Texture2D> Coins() {
    const float px = 1.0f / 96;
    return Canvas(96, [=](float u, float v) {
        // Three coins, stacked.
        for (float y : {0.7f, 0.5f, 0.3f}) {
            // The factor 2.2 squashes each circle into a coin seen from the side, 0.2 to either
            // side but only about 0.09 up and down.
            const float d = 0.2f - Radius(u, (v - y) * 2.2f + 0.5f);
            // Lets in the pixel just outside the rim too, so that Edge can soften it instead of
            // leaving a hard step.
            if (d > -px) {
                const Color c = d < 0.04f ? kGoldDark : kGold;
                return WithAlpha(c, Edge(d, px));
            }
        }
        return kClear;
    });
}

std::shared_ptr<Texture2D> Gem() {
    const float px = 1.0f / 96;
    return Canvas(96, [=](float u, float v) {
        const float dx = std::fabs(u - 0.5f);
        // The two halves meet at v = 0.62, where both give a half width of 0.34. Above it the
        // sides slope in to 0.24 at the flat top, v = 0.82; below it they run to a point at v =
        // 0.14.
        const float inside = v > 0.62f ? std::fmin(0.82f - v, 0.34f - dx - (v - 0.62f) * 0.5f)
                                       : 0.34f * (v - 0.14f) / 0.48f - dx;
        const Color c = u < 0.5f ? kGem : kGemDark;
        return WithAlpha(c, Edge(inside, px));
    });
}

std::shared_ptr<Texture2D> Star(Color colour) {
    const float px = 1.0f / 96;
    return Canvas(96, [=](float u, float v) {
        const float star = Paint::StarShape(u, v, 0.5f, 0.47f, 0.46f, 0.2f);
        // A darker rim, a quarter of the way to black, sets the star off from a background of
        // similar colour.
        const Color c = star < 0.04f ? Color::Lerp(colour, Color(0, 0, 0, 1), 0.25f) : colour;
        return WithAlpha(c, Edge(star, px));
    });
}

std::shared_ptr<Texture2D> Ticket() {
    const float px = 1.0f / 96;
    return Canvas(96, [=](float u, float v) {
        // Stretching v by 1.6 about the middle makes the ticket that much flatter than it is wide.
        // The notches are then cut out as circles of radius 0.1 centred at u = 0.06 and u = 0.94.
        float inside = RoundedInside(u, (v - 0.5f) * 1.6f + 0.5f, 0.06f, 0.06f);
        // The notches on both sides.
        inside = std::fmin(inside, std::fmin(Radius(u + 0.44f, v), Radius(u - 0.44f, v)) - 0.1f);
        // A thin darker line at u = 0.66 marks off the stub.
        const Color c = std::fabs(u - 0.66f) < 0.012f ? Color(0.8f, 0.3f, 0.1f, 1)
                                                      : Color(1.0f, 0.55f, 0.2f, 1);
        return WithAlpha(c, Edge(inside, px));
    });
}

std::shared_ptr<Texture2D> Shield(Color colour) {
    const float px = 1.0f / 96;
    return Canvas(96, [=](float u, float v) {
        const float dx = std::fabs(u - 0.5f);
        const float top = 0.86f - v;
        const float sides = 0.36f - dx;
        // The lower edge rises with the distance from the middle: v = 0.12 at the tip, about 0.52
        // where it meets the straight sides at dx = 0.36.
        const float point = v - 0.12f - dx * 1.1f;
        // The smallest value is the intersection, so a pixel must be within the top, the sides and
        // the point at once.
        const float inside = std::fmin(top, std::fmin(sides, point));
        Color c = inside < 0.05f ? Color::Lerp(colour, kWhite, 0.5f) : colour;
        // A pale disc centred at v = 0.55, well clear of the rim.
        if (Radius(u, v - 0.05f) < 0.13f) c = Color::Lerp(colour, kWhite, 0.75f);
        return WithAlpha(c, Edge(inside, px));
    });
}

// Compares whole names, which keeps "master" and "grandmaster" apart. A league not in the table
// gets a steady colour from its name, so a new one needs no entry to be drawn.
Color LeagueColour(const std::string& league) {
    static const std::pair<const char*, Color> colours[] = {
        {"junior", {0.55f, 0.75f, 0.35f, 1}},  {"rookie", {0.35f, 0.7f, 0.6f, 1}},
        {"amateur", {0.3f, 0.55f, 0.95f, 1}},  {"bronze", {0.75f, 0.45f, 0.2f, 1}},
        {"silver", {0.75f, 0.78f, 0.82f, 1}},  {"gold", kGold},
        {"platinum", {0.6f, 0.85f, 0.85f, 1}}, {"diamond", {0.45f, 0.8f, 1.0f, 1}},
        {"master", {0.65f, 0.35f, 0.95f, 1}},  {"grandmaster", {0.85f, 0.2f, 0.3f, 1}},
        {"elite", {0.95f, 0.45f, 0.25f, 1}},   {"champion", {1.0f, 0.85f, 0.3f, 1}},
        {"legend", {0.95f, 0.9f, 0.95f, 1}}};
    for (const auto& [key, colour] : colours)
        if (league == key) return colour;
    return HashColour(league);
}

std::shared_ptr<Texture2D> Backdrop(const std::string& name) {
    // Only "bag" has a colour of its own; other backdrop names share the blue.
    const Color top = name == "bag" ? Color(0.45f, 0.2f, 0.6f, 1) : Color(0.2f, 0.3f, 0.6f, 1);
    const Color bottom = Color::Lerp(top, Color(0, 0, 0, 1), 0.5f);
    return Canvas(64, [=](float u, float v) {
        const float inside = RoundedInside(u, v, 0.0f, 0.08f);
        return WithAlpha(Color::Lerp(bottom, top, v), Edge(inside, 1.0f / 64));
    });
}

// A map pack's preview: a lane running up to three pins under the pack's own colour.
std::shared_ptr<Texture2D> PackPreview(const std::string& pack) {
    const Color sky = HashColour(pack);
    const Color wood{0.82f, 0.62f, 0.38f, 1};
    return Canvas(96, [=](float u, float v) {
        // The lane's half width falls from 0.32 at the bottom to about 0.14 where it ends, at v =
        // 0.8.
        const float halfWidth = 0.32f - 0.22f * v;  // narrowing towards the pins
        Color c = Color::Lerp(Color::Lerp(sky, Color(0, 0, 0, 1), 0.35f), sky, v);
        if (std::fabs(u - 0.5f) < halfWidth && v < 0.8f) c = Color::Lerp(wood, kWhite, v * 0.3f);
        // Pins are drawn last so that they stand on the lane. At v = 0.7 its half width is 0.166,
        // and the outer pins reach only 0.115 from the middle.
        for (float x : {0.42f, 0.5f, 0.58f})
            if (Radius(u - x + 0.5f, v - 0.7f + 0.5f) < 0.035f) c = kWhite;
        return WithAlpha(c, Edge(RoundedInside(u, v, 0.0f, 0.1f), 1.0f / 96));
    });
}

// Duel portraits: "Face0".."Face4" are heads in five skin tones; "Hair0".."Hair11" are six
// short cuts (0-5) and six long ones (6-11) over a transparent background.
std::shared_ptr<Texture2D> Portrait(const std::string& what) {
    const Color tones[] = {{0.98f, 0.84f, 0.7f, 1},
                           {0.92f, 0.72f, 0.55f, 1},
                           {0.78f, 0.57f, 0.4f, 1},
                           {0.6f, 0.42f, 0.28f, 1},
                           {0.42f, 0.28f, 0.18f, 1}};
    const Color hairs[] = {{0.12f, 0.09f, 0.07f, 1}, {0.4f, 0.24f, 0.12f, 1},
                           {0.85f, 0.68f, 0.3f, 1},  {0.7f, 0.25f, 0.1f, 1},
                           {0.55f, 0.55f, 0.58f, 1}, {0.2f, 0.35f, 0.8f, 1}};
    if (StartsWith(what, "Face")) {
        // atoi gives 0 when no digits follow, so a bare "Face" counts as "Face0". The range check
        // below keeps the index within the table of tones.
        const int i = std::atoi(After(what, "Face").c_str());
        if (i < 0 || i > 4) return nullptr;
        const Color skin = tones[i];
        return Canvas(96, [=](float u, float v) {
            // The centre stays at v = 0.5, since 0.5 * 1.1 - 0.05 = 0.5; only the height shrinks.
            // The hair uses the same formula so that the two pictures line up when laid over each
            // other.
            const float r = Radius(u, v * 1.1f - 0.05f);
            Color c = skin;
            for (float x : {0.4f, 0.6f})
                if (Radius(u - x + 0.5f, v - 0.5f + 0.5f) < 0.035f) c = Color(0.1f, 0.1f, 0.15f, 1);
            return WithAlpha(c, Edge(0.36f - r, 1.0f / 96));
        });
    }
    if (StartsWith(what, "Hair")) {
        const int i = std::atoi(After(what, "Hair").c_str());
        if (i < 0 || i > 11) return nullptr;
        // Short and long cuts share the six colours: "Hair8" is a long cut in colour 2, the same
        // as "Hair2".
        const Color colour = hairs[i % 6];
        const bool isLong = i >= 6;
        return Canvas(96, [=](float u, float v) {
            const float r = Radius(u, v * 1.1f - 0.05f);
            // The cap reaches 0.4 from the centre, slightly past the head's 0.36, so the hair
            // shows beyond the skin.
            const bool cap = v > 0.62f && r < 0.4f;
            const bool sides = isLong && std::fabs(u - 0.5f) > 0.28f &&
                               std::fabs(u - 0.5f) < 0.4f && v > 0.15f && v < 0.7f;
            // A pixel is either hair or fully transparent here, with no softened edge.
            return WithAlpha(colour, cap || sides ? 1.0f : 0.0f);
        });
    }
    return nullptr;
}

// The shop's offers: coin packs grow from a coin to a heap, the bag packs show their bags,
// and what a video pays for carries the video's mark.
std::shared_ptr<Texture2D> ShopIcon(const std::string& what) {
    // An unknown reward after "free_" ends in null here and does not fall through to the offers
    // below.
    if (StartsWith(what, "free_")) {
        const std::string paid = After(what, "free_");
        if (paid == "coins") return Icons::WithVideoMark(Icons::CoinPile(2));
        if (paid == "gems") return Icons::WithVideoMark(Gem());
        if (paid == "lootbox") return Icons::WithVideoMark(BagIcon("bag_standard", false));
        if (paid == "ticket") return Icons::WithVideoMark(Ticket());
        return nullptr;
    }
    // The number in the name sets the size of the pile: "coins_3" asks for CoinPile(3).
    if (StartsWith(what, "coins_"))
        return Icons::CoinPile(std::atoi(After(what, "coins_").c_str()));
    if (StartsWith(what, "gems")) return Gem();
    static const std::pair<const char*, const char*> bags[] = {
        {"lootbox_1", "bag_standard"}, {"lootbox_2", "bag_pro"}, {"lootbox_3", "bag_champion"}};
    for (const auto& [offer, bag] : bags)
        if (what == offer) return BagIcon(bag, false);
    // Comes after the table, so it catches only other lootbox names; BagColour then picks the
    // colour from the offer's own name.
    if (StartsWith(what, "lootbox")) return BagIcon(what, false);
    if (StartsWith(what, "skillpoint")) return Star(kSkillPoint);
    if (StartsWith(what, "ticket")) return Ticket();
    return nullptr;
}

// The order of the tests matters: a whole name or longer prefix must stand before a shorter prefix
// that also fits it. A new name inside an existing folder therefore goes above that folder's line.
std::shared_ptr<Texture2D> Known(const std::string& name) {
    if (name == kCircleSprite)
        return Canvas(128, [](float u, float v) {
            return WithAlpha(kWhite, Edge(0.48f - Radius(u, v), 1.0f / 128));
        });
    if (name == kRingSprite)
        return Canvas(128, [](float u, float v) {
            const float r = Radius(u, v);
            // The smaller of the two distances leaves only the band between radius 0.38 and 0.48.
            return WithAlpha(kWhite, Edge(std::fmin(0.48f - r, r - 0.38f), 1.0f / 128));
        });
    if (name == kGearSprite)
        return Canvas(96, [](float u, float v) {
            const float r = Radius(u, v);
            const float a = std::atan2(v - 0.5f, u - 0.5f);
            // cos(8 * a) peaks eight times in a full turn, which gives eight teeth reaching 0.44
            // with gaps at 0.36. The r - 0.14 below opens the hole in the middle.
            const float teeth = std::cos(8 * a) > 0.2f ? 0.44f : 0.36f;
            return WithAlpha(kWhite, Edge(std::fmin(teeth - r, r - 0.14f), 1.0f / 96));
        });
    if (name == kRoundedSprite)
        return Canvas(64, [](float u, float v) {
            return WithAlpha(kWhite, Edge(RoundedInside(u, v, 0.0f, 0.2f), 1.0f / 64));
        });
    // The currencies must be caught before the "Items/Icons/" prefix, or ItemIcon would look for
    // an item texture under their names.
    if (name == "Items/Icons/currency_gems") return Gem();
    if (name == "Items/Icons/currency_coins") return Coins();
    if (name == "Items/Icons/currency_skill_points") return Star(kSkillPoint);
    if (name == "Items/Icons/currency_tickets") return Ticket();
    if (StartsWith(name, "Items/Icons/")) return ItemIcon(After(name, "Items/Icons/"));
    // Tested before the plain bag icons, whose prefix also matches. Only the folder is cut off, so
    // BagColour still finds the grade in "bag3d_pro".
    if (StartsWith(name, "LootBags/Icons/bag3d_"))
        return BagIcon(After(name, "LootBags/Icons/"), true);
    if (StartsWith(name, "LootBags/Icons/")) return BagIcon(After(name, "LootBags/Icons/"), false);
    if (StartsWith(name, "LootBags/Textures/")) {
        // The 3D bag's cloth: its colour with a woven grain.
        const Color base = BagColour(After(name, "LootBags/Textures/"));
        return Canvas(32, [=](float u, float v) {
            // Darkens every fourth diagonal: pixels (1, 3) and (2, 2) both add up to 4. As 32 is a
            // multiple of 4, the lines carry on when the cloth repeats.
            const bool grain = (static_cast<int>(u * 32) + static_cast<int>(v * 32)) % 4 == 0;
            return grain ? Color::Lerp(base, Color(0, 0, 0, 1), 0.15f) : base;
        });
    }
    if (StartsWith(name, "Shop/Backgrounds/")) return Backdrop(After(name, "Shop/Backgrounds/"));
    if (StartsWith(name, "Shop/Icons/")) return ShopIcon(After(name, "Shop/Icons/"));
    if (StartsWith(name, "Skills/Icons/")) {
        // A skill the glyphs do not know yet still gets a star of its own colour.
        const std::string skill = After(name, "Skills/Icons/");
        if (auto icon = Icons::Skill(skill)) return icon;
        return Star(HashColour(skill));
    }
    if (StartsWith(name, "debugger/")) return Icons::Debugger(After(name, "debugger/"));
    // Names count stages from 1 and TournamentStage from 0, so "Tournament/Stages/1" asks for
    // stage 0.
    if (StartsWith(name, "Tournament/Stages/"))
        return Icons::TournamentStage(std::atoi(After(name, "Tournament/Stages/").c_str()) - 1);
    if (name == kRatingStarSprite) return Icons::RatingStar();
    if (name == kHandSprite) return Icons::PointingHand();
    // Must stay above the "Portraits/" prefix, because Portrait knows only faces and hair and
    // would return null for "Head".
    if (name == kDefaultHeadSprite) return Icons::DefaultHead();
    if (name == kLockSprite) return Icons::Padlock();
    if (name == kArrowUpSprite || name == kArrowDownSprite)
        return Icons::Arrow(name == kArrowUpSprite);
    if (StartsWith(name, "Leagues/Icons/"))
        return Shield(LeagueColour(After(name, "Leagues/Icons/")));
    if (StartsWith(name, "Leagues/Borders/")) {
        const Color colour = LeagueColour(After(name, "Leagues/Borders/"));
        // The whole rounded plate is filled with the league's colour; nothing is cut out of its
        // middle.
        return Canvas(64, [=](float u, float v) {
            return WithAlpha(colour, Edge(RoundedInside(u, v, 0.0f, 0.2f), 1.0f / 64));
        });
    }
    if (StartsWith(name, "MapPacks/Icons/")) return PackPreview(After(name, "MapPacks/Icons/"));
    if (name == "UI/Coin") return Coins();
    if (name == "UI/Gem") return Gem();
    if (name == "UI/Ticket") return Ticket();
    if (name == "UI/SkillPoint") return Star(kSkillPoint);
    if (name == "UI/Trophy") return Star(kGold);
    if (StartsWith(name, "Portraits/")) return Portrait(After(name, "Portraits/"));
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture2D> PaintSprite(const std::string& name) {
    // An empty name asks for no picture, so it returns without a warning.
    if (name.empty()) return nullptr;
    auto painted = Known(name);
    if (!painted) {
        // Kept for the whole run, so a screen that asks again and again logs a name once. Names in
        // a known folder with a bad ending, such as "Portraits/Face9", are reported here too.
        static std::set<std::string> reported;
        if (reported.insert(name).second)
            Engine::Debug::LogWarning("Sprites: no picture for \"" + name +
                                      "\"; the image stays plain");
    }
    return painted;
}

void RegisterSpriteSource() {
    Texture2D::SetSource(&PaintSprite);
}

}  // namespace Content::Menu
