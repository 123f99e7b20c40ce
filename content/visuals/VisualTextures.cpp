/*
 * Supplies the textures for items, skin, hair and the football, painting them from small functions
 * that turn a (u, v) point into a colour. ItemTexture prefers an image file of the given name;
 * otherwise PaintItem picks the colours by the end of the name and the pattern by its start. Paint
 * runs the chosen function over each pixel, and Cached keeps the result. Callers asking for the
 * same key share one texture object, so drawing into it changes it for all of them.
 */
#include "content/visuals/VisualTextures.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

namespace Content::Visuals {

using Engine::Color;
using Engine::Texture2D;

namespace {

// Base and accent colours of the catalogue's items, by the name's last word(s).
struct Palette {
    // Matched against the end of the item's name, after any folder part has been removed.
    const char* key;
    Color base;
    Color accent;
};
const Palette kPalettes[] = {
    {"rookie", {0.15f, 0.35f, 0.85f}, {0.95f, 0.95f, 1.0f}},
    {"classic", {0.08f, 0.08f, 0.1f}, {0.75f, 0.75f, 0.8f}},
    {"marble", {0.85f, 0.85f, 0.88f}, {0.35f, 0.4f, 0.5f}},
    {"cherry", {0.8f, 0.05f, 0.12f}, {0.2f, 0.6f, 0.15f}},
    {"ocean", {0.0f, 0.45f, 0.65f}, {0.7f, 0.95f, 1.0f}},
    {"lime", {0.55f, 0.85f, 0.1f}, {0.95f, 1.0f, 0.6f}},
    {"sunset", {0.98f, 0.45f, 0.1f}, {0.6f, 0.1f, 0.45f}},
    {"pebble", {0.5f, 0.48f, 0.45f}, {0.75f, 0.72f, 0.68f}},
    {"comet", {0.1f, 0.12f, 0.3f}, {0.6f, 0.85f, 1.0f}},
    {"lava", {0.25f, 0.05f, 0.02f}, {1.0f, 0.45f, 0.0f}},
    {"glacier", {0.75f, 0.92f, 1.0f}, {0.3f, 0.6f, 0.9f}},
    {"cyclone", {0.35f, 0.4f, 0.45f}, {0.85f, 0.9f, 0.95f}},
    {"thunder", {0.2f, 0.1f, 0.4f}, {1.0f, 0.9f, 0.2f}},
    {"nebula", {0.35f, 0.05f, 0.45f}, {0.95f, 0.4f, 0.8f}},
    {"aurora", {0.05f, 0.3f, 0.3f}, {0.3f, 1.0f, 0.6f}},
    {"phoenix", {0.85f, 0.2f, 0.05f}, {1.0f, 0.85f, 0.1f}},
    {"galaxy", {0.05f, 0.02f, 0.2f}, {0.8f, 0.7f, 1.0f}},
    {"dragon", {0.05f, 0.4f, 0.15f}, {0.95f, 0.75f, 0.1f}},
    {"supernova", {1.0f, 0.95f, 0.8f}, {1.0f, 0.4f, 0.1f}},
    {"champion", {0.95f, 0.75f, 0.15f}, {1.0f, 1.0f, 0.85f}},
    {"crown", {0.55f, 0.05f, 0.1f}, {1.0f, 0.8f, 0.2f}},
    {"basic_tee", {0.92f, 0.92f, 0.92f}, {0.2f, 0.25f, 0.45f}},
    {"striped_shirt", {0.2f, 0.45f, 0.85f}, {0.95f, 0.95f, 0.95f}},
    {"polo_shirt", {0.1f, 0.55f, 0.3f}, {0.95f, 0.95f, 0.9f}},
    {"team_jersey", {0.85f, 0.1f, 0.1f}, {1.0f, 1.0f, 1.0f}},
    {"retro_bowling_shirt", {0.1f, 0.65f, 0.65f}, {0.95f, 0.3f, 0.35f}},
    {"flame_shirt", {0.1f, 0.1f, 0.1f}, {1.0f, 0.45f, 0.0f}},
    {"champion_jersey", {0.95f, 0.75f, 0.15f}, {0.15f, 0.1f, 0.05f}},
    {"sneakers", {0.95f, 0.95f, 0.95f}, {0.85f, 0.1f, 0.1f}},
    {"canvas_shoes", {0.2f, 0.3f, 0.6f}, {0.95f, 0.95f, 0.9f}},
    {"lane_shoes", {0.45f, 0.25f, 0.1f}, {0.9f, 0.85f, 0.75f}},
    {"slide_pro", {0.1f, 0.1f, 0.1f}, {0.2f, 0.8f, 0.3f}},
    {"glide_shoes", {0.6f, 0.1f, 0.6f}, {0.95f, 0.95f, 0.95f}},
    {"rocket_shoes", {0.9f, 0.3f, 0.0f}, {0.2f, 0.2f, 0.2f}},
    {"golden_shoes", {0.95f, 0.75f, 0.15f}, {1.0f, 1.0f, 0.85f}},
    {"wrist_guard", {0.15f, 0.15f, 0.15f}, {0.85f, 0.1f, 0.1f}},
    {"grip_gloves", {0.9f, 0.9f, 0.9f}, {0.2f, 0.4f, 0.8f}},
    {"padded_gloves", {0.35f, 0.2f, 0.1f}, {0.9f, 0.8f, 0.6f}},
    {"power_gloves", {0.8f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}},
    {"pro_grip_gloves", {0.1f, 0.3f, 0.7f}, {0.95f, 0.85f, 0.2f}},
    {"titan_gloves", {0.25f, 0.25f, 0.3f}, {0.4f, 0.9f, 1.0f}},
    {"champion_gloves", {0.95f, 0.75f, 0.15f}, {0.55f, 0.05f, 0.1f}},
};

const Color kSkinColours[kSkinTones] = {
    {0.98f, 0.84f, 0.72f}, {0.9f, 0.7f, 0.52f}, {0.7f, 0.48f, 0.32f}, {0.45f, 0.3f, 0.2f}};
const Color kHairShades[kHairColours] = {{0.08f, 0.06f, 0.05f},
                                         {0.35f, 0.2f, 0.1f},
                                         {0.92f, 0.78f, 0.4f},
                                         {0.72f, 0.25f, 0.08f},
                                         {0.6f, 0.6f, 0.62f}};

// Returns the first row whose key ends the name, so "ball_marble" gets the marble colours. The
// size check comes first because the subtraction would wrap round for a name shorter than the key.
Palette PaletteFor(const std::string& name) {
    for (const Palette& p : kPalettes) {
        const std::string key = p.key;
        if (name.size() >= key.size() &&
            name.compare(name.size() - key.size(), key.size(), key) == 0)
            return p;
    }
    // An unknown item still gets a stable colour of its own.
    const size_t h = std::hash<std::string>{}(name);
    // The three channels are successive base-255 digits of the hash (65025 is 255 * 255). A hash
    // of 70000 gives the digits 130, 19 and 1, so red is about 0.51, green 0.07 and blue almost 0.
    // The accent is the inverse of each channel.
    const float r = static_cast<float>(h % 255) / 255.0f;
    const float g = static_cast<float>((h / 255) % 255) / 255.0f;
    const float b = static_cast<float>((h / 65025) % 255) / 255.0f;
    return {"", {r, g, b}, {1 - r, 1 - g, 1 - b}};
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(prefix, 0) == 0;
}

// Keeps what follows the last slash, or the whole name when there is none, so that the prefix
// tests in PaintItem work on names with folders.
std::string BaseName(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A ball laid on the sphere: the accent as a band and spots around it.
Color SphereBall(const Palette& p, float u, float v) {
    const float band = std::fabs(v - 0.5f);
    if (band < 0.06f) return p.accent;
    // Both waves must be near a peak of the same sign for the product to pass 0.85, which leaves
    // small separate spots. The wave in u makes six whole turns, so the pattern meets itself where
    // the texture wraps.
    const float spots = std::sin(u * Engine::Mathf::PI * 12) * std::sin(v * Engine::Mathf::PI * 8);
    return spots > 0.85f ? Color::Lerp(p.base, p.accent, 0.6f) : p.base;
}

// A ball with a flat picture facing the player: a star in the accent.
Color FlatBall(const Palette& p, float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float a = std::atan2(dy, dx);
    // The edge swings between radius 0.12 and 0.32 five times per turn, which makes the five
    // points. A rim 0.03 wide in a blended colour softens it.
    const float star = 0.22f + 0.1f * std::cos(5 * a);
    if (r < star) return p.accent;
    return r < star + 0.03f ? Color::Lerp(p.base, p.accent, 0.4f) : p.base;
}

// The lower half of the texture is the trousers and the upper half the shirt, so one image dresses
// both.
Color Shirt(const Palette& p, float u, float v) {
    if (v < 0.5f) {  // trousers
        const Color trousers = Color::Lerp(p.base, Color(0.1f, 0.1f, 0.15f), 0.75f);
        return std::fabs(u - 0.5f) < 0.02f ? Color::Lerp(trousers, p.accent, 0.3f) : trousers;
    }
    // Stretches the upper half to 0..1. The chest stripe, 0.47 to 0.63 on that scale, lies at v
    // 0.735 to 0.815, and the collar starts at v 0.96.
    const float up = (v - 0.5f) * 2;
    if (std::fabs(up - 0.55f) < 0.08f) return p.accent;  // chest stripe
    if (up > 0.92f) return p.accent;                     // collar
    return p.base;
}

Color Shoe(const Palette& p, float u, float v) {
    // Tested first, so the accent stripe stops at the sole.
    if (v < 0.2f) return Color(0.95f, 0.95f, 0.95f);  // sole
    return std::fabs(u - 0.5f) < 0.06f ? p.accent : p.base;
}

Color Glove(const Palette& p, float u, float v) {
    return v > 0.85f ? p.accent : p.base;
}

// The palette comes from the end of the base name and the pattern from its prefix. A name with
// none of the three prefixes is painted as a glove.
std::shared_ptr<Texture2D> PaintItem(const std::string& name) {
    const std::string base = BaseName(name);
    const Palette p = PaletteFor(base);
    if (StartsWith(base, "ball_")) {
        // Either way of laying it on the ball shows a design: the band and spots around a
        // sphere-textured ball, the star on the face of a flat-textured one.
        return Paint(64, 64, [&](float u, float v) {
            const float dx = u - 0.5f, dy = v - 0.5f;
            // The disc's radius is the root of 0.1, about 0.316, just short of the star's longest
            // reach of 0.32, so the tips end at its edge.
            return dx * dx + dy * dy < 0.1f ? FlatBall(p, u, v) : SphereBall(p, u, v);
        });
    }
    if (StartsWith(base, "shirt_"))
        return Paint(32, 32, [&](float u, float v) { return Shirt(p, u, v); });
    if (StartsWith(base, "shoes_"))
        return Paint(16, 16, [&](float u, float v) { return Shoe(p, u, v); });
    return Paint(16, 16, [&](float u, float v) { return Glove(p, u, v); });
}

// Runs make only while the key's slot is empty, so a null result would be tried again on the next
// call. The static map belongs to one instantiation, and each lambda has its own type, so each
// calling function has its own map.
template <class Make>
std::shared_ptr<Texture2D> Cached(const std::string& key, Make make) {
    static std::map<std::string, std::shared_ptr<Texture2D>> cache;
    auto& slot = cache[key];
    if (!slot) slot = make();
    return slot;
}

}  // namespace

// Samples at pixel centres, so u and v stay strictly between 0 and 1: at a width of 64, u runs
// from about 0.008 to 0.992. The function is used only during the call, so lambdas that capture
// locals by reference are fine here.
std::shared_ptr<Texture2D> Paint(int w, int h, const std::function<Color(float u, float v)>& at) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y,
                              at((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
    // Comes after the last SetPixel, so that the finished picture is what gets applied.
    texture->Apply();
    return texture;
}

// Gives null for an empty name, so callers must allow for that.
std::shared_ptr<Texture2D> ItemTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    // Looked up once per name: a reset asks for its ball's texture every time.
    return Cached("item:" + name, [&] {
        // A file that exists but fails to load falls through to the painted version. Whichever is
        // found first is kept, so a file added later under that name is not picked up.
        if (Engine::Resources::Exists(name))
            if (auto file = Texture2D::Load(name)) return file;
        return PaintItem(name);
    });
}

std::shared_ptr<Texture2D> SkinTexture(int tone) {
    // The double remainder wraps any tone into range, negatives included: with four tones, -1
    // becomes 3 and 5 becomes 1. HairTexture does the same with its colours.
    const Color skin = kSkinColours[((tone % kSkinTones) + kSkinTones) % kSkinTones];
    return Cached("skin:" + std::to_string(tone), [&] {
        const Color dark{0.12f, 0.08f, 0.07f};
        const Color lips = Color::Lerp(skin, Color(0.75f, 0.25f, 0.25f), 0.45f);
        return Paint(64, 64, [&](float u, float v) {
            if (v < 0.5f) return skin;
            // The head's sphere in the upper half: the front (+z) is at u = 0.25.
            const float du = u - 0.25f, dv = (v - 0.5f) * 2;
            // The outer fabs mirrors one eye into two, centred at u 0.205 and 0.295, on either
            // side of the front.
            if (std::fabs(std::fabs(du) - 0.045f) < 0.014f && std::fabs(dv - 0.58f) < 0.05f)
                return dark;  // eyes
            // At 64 rows this band is thin enough to catch a single row of pixels, so a different
            // texture height could thicken the mouth or lose it.
            if (std::fabs(du) < 0.035f && std::fabs(dv - 0.4f) < 0.02f) return lips;
            return skin;
        });
    });
}

std::shared_ptr<Texture2D> HairTexture(int colour) {
    const Color hair = kHairShades[((colour % kHairColours) + kHairColours) % kHairColours];
    return Cached("hair:" + std::to_string(colour), [&] {
        // The colour ignores v, so the lighter strands run straight along that axis.
        return Paint(16, 16, [&](float u, float) {
            return std::sin(u * Engine::Mathf::PI * 10) > 0.6f
                       ? Color::Lerp(hair, Color::white(), 0.15f)
                       : hair;
        });
    });
}

std::shared_ptr<Texture2D> FootballTexture() {
    return Cached("football", [] {
        const Color leather{0.45f, 0.22f, 0.08f};
        return Paint(64, 32, [&](float u, float v) {
            // Laces on the top (u = 0.75 faces up once the model lies along the lane).
            const bool seam = std::fabs(u - 0.75f) < 0.012f && std::fabs(v - 0.5f) < 0.2f;
            // The laces depend on the 32 rows: v * 40 advances 1.25 per row, so its fraction falls
            // below 0.35 on one row in four. Within the 0.16 limit that leaves rows 14 and 18, two
            // laces across the seam.
            const bool lace = std::fabs(u - 0.75f) < 0.05f && std::fabs(v - 0.5f) < 0.16f &&
                              std::fmod(v * 40.0f, 1.0f) < 0.35f;
            // The nested fabs gives two rings, one near each end, at v 0.14 and 0.86.
            const bool stripe = std::fabs(std::fabs(v - 0.5f) - 0.36f) < 0.025f;
            return (seam || lace || stripe) ? Color(0.95f, 0.95f, 0.92f) : leather;
        });
    });
}

}  // namespace Content::Visuals
