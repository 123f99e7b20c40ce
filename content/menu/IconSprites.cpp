/*
 * Paints the menu's icons in code, pixel by pixel. A glyph is a function of (u, v) in the unit
 * square that returns a distance, positive inside the shape and negative outside: std::fmin keeps
 * the overlap of two shapes, Union joins them and Cut takes one out of another. Edge turns a
 * distance into soft coverage at the border, and Canvas runs a painter over a new texture. Skill
 * and Debugger pick a glyph from a table by name, while the other functions draw set pictures. A
 * name or number that has no picture gives a null pointer.
 */
#include "content/menu/IconSprites.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/menu/SpritePaint.h"
#include "engine/render/Texture2D.h"

namespace Content::Menu::Icons {

using Engine::Color;
using Engine::Texture2D;
using Engine::Vector2;
using namespace Content::Menu::Paint;

namespace {

using Shape = std::function<float(float u, float v)>;

// Shared by the hand, the default head's eyes and mouth, and the tournament pins, so a change here
// shows in all three.
constexpr Color kOutline{0.3f, 0.2f, 0.14f, 1};
constexpr Color kPinRed{0.85f, 0.15f, 0.15f, 1};
constexpr Color kVideoRed{0.92f, 0.2f, 0.25f, 1};

// A white glyph on clear ground.
std::shared_ptr<Texture2D> White(int size, const Shape& glyph) {
    // The width of one pixel in unit-square terms, which Edge needs to keep borders equally soft
    // at each size: 1/96 for a 96-pixel icon, 1/64 for an arrow.
    const float px = 1.0f / static_cast<float>(size);
    // The colour is white at each point and only alpha follows the glyph, so a tint set on the
    // image comes out as that exact colour.
    return Canvas(size, [&](float u, float v) { return WithAlpha(kWhite, Edge(glyph(u, v), px)); });
}

// The glyphs, each a distance in the unit square.
float Bolt(float u, float v) {
    // The bolt as a whole is not convex, so it is joined from two triangles that overlap near the
    // middle.
    return Union(Convex(u, v, {{0.64f, 0.88f}, {0.3f, 0.44f}, {0.56f, 0.5f}}),
                 Convex(u, v, {{0.44f, 0.52f}, {0.7f, 0.56f}, {0.36f, 0.12f}}));
}

// Stands a pin on v = `base` with all its parts scaled by `h`. The head ends at 0.86h + 0.12h, so
// the pin is 0.98h tall, and the belly is 0.4h wide. With base 0.12 and h 0.76 the top is at about
// 0.865.
float Pin(float u, float v, float cx, float base, float h) {
    float pin = Circle(u, v, cx, base + 0.3f * h, 0.2f * h);
    pin = Union(pin, Capsule(u, v, cx, base + 0.1f * h, cx, base + 0.3f * h, 0.16f * h));
    pin = Union(pin, Capsule(u, v, cx, base + 0.45f * h, cx, base + 0.8f * h, 0.075f * h));
    pin = Union(pin, Circle(u, v, cx, base + 0.86f * h, 0.12f * h));
    // The lowest capsule is round and reaches 0.06h below `base`; this cuts the foot flat.
    return std::fmin(pin, v - base);
}

float Gear(float u, float v) {
    const float r = Radius(u, v);
    const float a = std::atan2(v - 0.5f, u - 0.5f);
    // The cosine runs through eight periods in a full turn, which gives eight teeth. It is above
    // 0.2 for about 20 of each 45 degrees, and there the rim is at 0.44 instead of 0.36.
    const float teeth = std::cos(8 * a) > 0.2f ? 0.44f : 0.36f;
    // The second term keeps only what lies further than 0.14 from the centre, which opens the
    // hole.
    return std::fmin(teeth - r, r - 0.14f);
}

float Trophy(float u, float v) {
    // A circle cut level at v = 0.76 makes the bowl. Its lowest point, 0.64 - 0.22 = 0.42, is
    // where the stem below starts, so move the two together.
    float cup = std::fmin(Circle(u, v, 0.5f, 0.64f, 0.22f), 0.76f - v);
    cup = Union(cup, std::fmin(Ring(u, v, 0.28f, 0.64f, 0.08f, 0.045f), 0.5f - u));
    cup = Union(cup, std::fmin(Ring(u, v, 0.72f, 0.64f, 0.08f, 0.045f), u - 0.5f));
    cup = Union(cup, Capsule(u, v, 0.5f, 0.42f, 0.5f, 0.28f, 0.045f));
    return Union(cup, RoundBox(u, v, 0.5f, 0.24f, 0.17f, 0.05f, 0.02f));
}

// A coin seen from above at a slant, with (cx, cy) the centre of its top face. The face is an
// ellipse 0.45 times as high as it is wide; a second one lies `thick` lower, and a box fills the
// side between them. For rx 0.24 the face's half-height is 0.108 and the thickness about 0.053.
float Coin3d(float u, float v, float cx, float cy, float rx) {
    const float ry = rx * 0.45f, thick = rx * 0.22f;
    return Union(Union(Ellipse(u, v, cx, cy, rx, ry), Ellipse(u, v, cx, cy - thick, rx, ry)),
                 std::fmin(rx - std::fabs(u - cx), std::fmin(cy - v, v - cy + thick)));
}

// A stroke of the circle of radius r about (cx, cy) from angle `from` to `to` (degrees,
// counter-clockwise from the right).
float Arc(float u, float v, float cx, float cy, float r, float width, float from, float to) {
    // atan2 gives -180 to 180, and the loop lifts the angle until it is not below `from`. It never
    // lowers one, so `from` should be -180 or more. For a sweep of 60 to 350, -30 becomes 330 and
    // counts as inside, while 30 becomes 390 and falls in the gap.
    float a = std::atan2(v - cy, u - cx) * 180 / Engine::Mathf::PI;
    while (a < from) a += 360;
    // Within the sweep the full ring is the right distance; beyond it only the two round ends,
    // half the stroke's width in radius, can cover a point.
    if (a <= to) return Ring(u, v, cx, cy, r, width);
    const auto end = [&](float deg) {
        const float t = deg * Engine::Mathf::PI / 180;
        return Circle(u, v, cx + r * std::cos(t), cy + r * std::sin(t), width / 2);
    };
    return Union(end(from), end(to));
}

// The head of an arrow at (x, y) pointing along `degrees`.
float ArrowHead(float u, float v, float x, float y, float degrees, float size) {
    // Turns the sample point about (x, y) instead of the triangle, so the corners can be written
    // for an arrow that points right. The tip is `size` ahead of (x, y), the back edge 0.6 * size
    // behind it and 2 * size wide.
    const Vector2 p = Turned(u, v, x, y, degrees);
    return Convex(p.x, p.y,
                  {{x + size, y}, {x - size * 0.6f, y + size}, {x - size * 0.6f, y - size}});
}

struct SkillLook {
    const char* name;
    Shape glyph;
};

// Built on the first call and kept for the rest of the run, so references into it stay valid. The
// order matters: Skill derives the badge colour from the index, so an entry added in the middle
// recolours those after it, while one added at the end leaves them alone.
const std::vector<SkillLook>& SkillLooks() {
    static const std::vector<SkillLook> looks = {
        {"power", Bolt},
        {"wealth",
         [](float u, float v) {
             // Starts well outside any shape, so the first Union simply yields the first coin.
             float stack = -1;
             for (float y : {0.3f, 0.44f, 0.58f})
                 stack = Union(stack, Coin3d(u, v, 0.5f, y, 0.24f));
             // The rims between the coins.
             for (float y : {0.3f, 0.44f})
                 stack = Cut(stack, 0.012f - std::fabs(v - (y + 0.012f)) +
                                        std::fmin(0.0f, 0.24f - std::fabs(u - 0.5f)));
             return stack;
         }},
        {"learner",
         [](float u, float v) {
             float cap = Convex(u, v, {{0.5f, 0.76f}, {0.14f, 0.6f}, {0.5f, 0.44f}, {0.86f, 0.6f}});
             cap = Union(cap, RoundBox(u, v, 0.5f, 0.42f, 0.18f, 0.1f, 0.04f));
             cap = Union(cap, Capsule(u, v, 0.78f, 0.58f, 0.78f, 0.34f, 0.025f));
             return Union(cap, Circle(u, v, 0.78f, 0.3f, 0.05f));
         }},
        {"bounce",
         [](float u, float v) {
             float path = Union(Arc(u, v, 0.32f, 0.3f, 0.16f, 0.05f, 0, 180),
                                Arc(u, v, 0.6f, 0.3f, 0.12f, 0.05f, 0, 180));
             path = Union(path, Capsule(u, v, 0.14f, 0.22f, 0.86f, 0.22f, 0.025f));
             return Union(path, Circle(u, v, 0.78f, 0.44f, 0.1f));
         }},
        {"nitro",
         [](float u, float v) {
             float speed = Circle(u, v, 0.62f, 0.5f, 0.2f);
             for (float y : {0.36f, 0.5f, 0.64f})
                 speed = Union(speed, Capsule(u, v, 0.16f, y, 0.34f, y, 0.035f));
             return speed;
         }},
        {"fame", Trophy},
        {"discount",
         [](float u, float v) {
             float percent = Ring(u, v, 0.33f, 0.68f, 0.075f, 0.06f);
             percent = Union(percent, Ring(u, v, 0.67f, 0.32f, 0.075f, 0.06f));
             return Union(percent, Capsule(u, v, 0.7f, 0.76f, 0.3f, 0.24f, 0.04f));
         }},
        {"grow",
         [](float u, float v) {
             float grow =
                 Union(Ring(u, v, 0.5f, 0.5f, 0.3f, 0.05f), Circle(u, v, 0.5f, 0.5f, 0.12f));
             // The diagonals have length 1.414, so k = 0.7071 brings them to length 1. Each head
             // sits 0.24 from the centre with a tip 0.06 further on, which lands on the ring's
             // radius of 0.3.
             for (Vector2 d : {Vector2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                 const float k = 0.7071f;
                 grow =
                     Union(grow, ArrowHead(u, v, 0.5f + d.x * k * 0.24f, 0.5f + d.y * k * 0.24f,
                                           std::atan2(d.y, d.x) * 180 / Engine::Mathf::PI, 0.06f));
             }
             return grow;
         }},
        {"windfall",
         [](float u, float v) {
             // Only the pin is tilted, about the middle of its foot; the ground line uses the
             // unturned u and v and stays level.
             const Vector2 p = Turned(u, v, 0.5f, 0.2f, -35);
             return Union(Pin(p.x, p.y, 0.5f, 0.2f, 0.62f),
                          Capsule(u, v, 0.16f, 0.18f, 0.84f, 0.18f, 0.025f));
         }},
        {"sticky",
         [](float u, float v) {
             const auto drop = [&](float x, float y, float r) {
                 // A round drop with a pointed top. The factors 0.87 and 0.5 are close to the
                 // cosine and sine of 30 degrees, so the triangle's lower corners lie on the
                 // circle and its sides run into it without a visible kink.
                 return Union(Circle(u, v, x, y, r), Convex(u, v,
                                                            {{x, y + 2.1f * r},
                                                             {x - 0.87f * r, y + 0.5f * r},
                                                             {x + 0.87f * r, y + 0.5f * r}}));
             };
             return Union(drop(0.42f, 0.36f, 0.17f), drop(0.72f, 0.58f, 0.09f));
         }},
        {"homing",
         [](float u, float v) {
             return Union(
                 Union(Ring(u, v, 0.5f, 0.5f, 0.3f, 0.07f), Ring(u, v, 0.5f, 0.5f, 0.16f, 0.07f)),
                 Circle(u, v, 0.5f, 0.5f, 0.06f));
         }},
        {"mass",
         [](float u, float v) {
             return Union(Circle(u, v, 0.5f, 0.4f, 0.25f), Ring(u, v, 0.5f, 0.66f, 0.14f, 0.07f));
         }},
        {"gambler",
         [](float u, float v) {
             float die = RoundBox(u, v, 0.5f, 0.5f, 0.3f, 0.3f, 0.08f);
             for (Vector2 pip : {Vector2{0.36f, 0.64f},
                                 {0.64f, 0.64f},
                                 {0.5f, 0.5f},
                                 {0.36f, 0.36f},
                                 {0.64f, 0.36f}})
                 die = Cut(die, Circle(u, v, pip.x, pip.y, 0.055f));
             return die;
         }},
        {"convert",
         [](float u, float v) {
             return Union(Capsule(u, v, 0.26f, 0.26f, 0.74f, 0.74f, 0.07f),
                          Capsule(u, v, 0.26f, 0.74f, 0.74f, 0.26f, 0.07f));
         }},
        {"restack",
         [](float u, float v) {
             float pins = Union(Pin(u, v, 0.3f, 0.28f, 0.46f), Pin(u, v, 0.7f, 0.28f, 0.46f));
             // Adding 0.03 to a distance grows the shape by that much. Cutting the grown front pin
             // out of the two behind leaves a clear gap round it, without which the three white
             // shapes would merge.
             return Union(Cut(pins, Pin(u, v, 0.5f, 0.16f, 0.54f) + 0.03f),
                          Pin(u, v, 0.5f, 0.16f, 0.54f));
         }},
        {"extralife",
         [](float u, float v) {
             float heart =
                 Union(Circle(u, v, 0.37f, 0.58f, 0.15f), Circle(u, v, 0.63f, 0.58f, 0.15f));
             return Union(heart, Convex(u, v, {{0.235f, 0.53f}, {0.5f, 0.2f}, {0.765f, 0.53f}}));
         }},
        {"topdeck",
         [](float u, float v) {
             float crown = RoundBox(u, v, 0.5f, 0.3f, 0.28f, 0.07f, 0.02f);
             crown = Union(crown, Convex(u, v, {{0.22f, 0.34f}, {0.2f, 0.7f}, {0.42f, 0.34f}}));
             crown = Union(crown, Convex(u, v, {{0.36f, 0.34f}, {0.5f, 0.76f}, {0.64f, 0.34f}}));
             crown = Union(crown, Convex(u, v, {{0.58f, 0.34f}, {0.8f, 0.7f}, {0.78f, 0.34f}}));
             for (Vector2 tip : {Vector2{0.2f, 0.72f}, {0.5f, 0.78f}, {0.8f, 0.72f}})
                 crown = Union(crown, Circle(u, v, tip.x, tip.y, 0.04f));
             return crown;
         }},
        {"double",
         [](float u, float v) {
             const float front = Circle(u, v, 0.62f, 0.44f, 0.2f);
             // The same gap as in "restack": the back disc loses the front one grown by 0.04.
             return Union(Cut(Circle(u, v, 0.38f, 0.58f, 0.2f), front + 0.04f), front);
         }},
        {"extraslot",
         [](float u, float v) {
             const float frame = Outline(RoundBox(u, v, 0.5f, 0.5f, 0.32f, 0.32f, 0.08f), 0.06f);
             return Union(frame, Union(Capsule(u, v, 0.5f, 0.34f, 0.5f, 0.66f, 0.045f),
                                       Capsule(u, v, 0.34f, 0.5f, 0.66f, 0.5f, 0.045f)));
         }},
        {"reroll",
         [](float u, float v) {
             // The stroke leaves a gap of 70 degrees, from 350 round to 60. The arrow head's
             // centre is at the 60-degree end, as 0.5 and 0.866 are the cosine and sine of 60.
             return Union(Arc(u, v, 0.5f, 0.5f, 0.26f, 0.07f, 60, 350),
                          ArrowHead(u, v, 0.5f + 0.26f * 0.5f, 0.5f + 0.26f * 0.866f, 150, 0.1f));
         }},
    };
    return looks;
}

}  // namespace

// Draws a white glyph on a round coloured badge, 96 pixels wide. The name must match a table entry
// exactly, case included.
std::shared_ptr<Texture2D> Skill(const std::string& skill) {
    const auto& looks = SkillLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        if (skill != looks[i].name) continue;
        // Hues spread round the wheel, neighbours in the list apart.
        const float hue = std::fmod(static_cast<float>(i) * 0.382f, 1.0f);
        const Color badge = Hsv(hue, 0.65f, 0.85f);
        const Color rim = Color::Lerp(badge, kBlack, 0.35f);
        const Shape& glyph = looks[i].glyph;
        const float px = 1.0f / 96;
        // The painter holds references to the locals above, so it must not be kept beyond this
        // call.
        return Canvas(96, [&](float u, float v) {
            const float disc = Circle(u, v, 0.5f, 0.5f, 0.48f);
            // The disc's radius is 0.48, so the darker rim is its outermost 0.05, from 0.43
            // outwards.
            Color c = disc < 0.05f ? rim : badge;
            // The glyph, a little smaller than the badge.
            const float g = glyph(0.5f + (u - 0.5f) / 0.8f, 0.5f + (v - 0.5f) / 0.8f) * 0.8f;
            c = Over(c, kWhite, Edge(g, px));
            return WithAlpha(c, Edge(disc, px));
        });
    }
    return nullptr;
}

// Looks up a plain white glyph by exact name. Some keys are screen names and others are parts of
// the overlay such as its switches, so a renamed screen needs its key here changed too.
std::shared_ptr<Texture2D> Debugger(const std::string& name) {
    static const std::vector<std::pair<const char*, Shape>> glyphs = {
        {"GeneralInfoDebugScreen",
         [](float u, float v) {
             return Union(Ring(u, v, 0.5f, 0.5f, 0.38f, 0.08f),
                          Union(Circle(u, v, 0.5f, 0.7f, 0.06f),
                                Capsule(u, v, 0.5f, 0.28f, 0.5f, 0.52f, 0.05f)));
         }},
        {"OptionsDebugScreen", Gear},
        {"LogConsole",
         [](float u, float v) {
             float page = Outline(RoundBox(u, v, 0.5f, 0.5f, 0.3f, 0.4f, 0.06f), 0.07f);
             for (float y : {0.66f, 0.5f, 0.34f})
                 page = Union(page, Capsule(u, v, 0.34f, y, y < 0.4f ? 0.54f : 0.66f, y, 0.035f));
             return page;
         }},
        {"EventConsole", Bolt},
        {"ZantryOrvelHomeDebugScreen",
         [](float u, float v) {
             float cloud =
                 Union(Circle(u, v, 0.36f, 0.46f, 0.15f), Circle(u, v, 0.56f, 0.56f, 0.2f));
             cloud = Union(cloud, Circle(u, v, 0.72f, 0.44f, 0.13f));
             // Fills the dip between the two outer puffs. Its lower edge, 0.39 - 0.08 = 0.31, is
             // level with theirs, which gives the cloud a flat base.
             return Union(cloud, RoundBox(u, v, 0.54f, 0.39f, 0.2f, 0.08f, 0.06f));
         }},
        {"EnvironmentDebugScreen",
         [](float u, float v) {
             float globe = Ring(u, v, 0.5f, 0.5f, 0.38f, 0.07f);
             globe = Union(globe, Outline(Ellipse(u, v, 0.5f, 0.5f, 0.17f, 0.38f), 0.06f));
             // The equator's rounded ends reach 0.11 and 0.89, just past the globe's centre line
             // at 0.12 and 0.88, so it is limited to that circle.
             return Union(globe, std::fmin(Capsule(u, v, 0.14f, 0.5f, 0.86f, 0.5f, 0.03f),
                                           Circle(u, v, 0.5f, 0.5f, 0.38f)));
         }},
        {"SDKListDebugScreen",
         [](float u, float v) {
             float grid = -1;
             for (float x : {0.3f, 0.7f})
                 for (float y : {0.3f, 0.7f})
                     grid = Union(grid, RoundBox(u, v, x, y, 0.16f, 0.16f, 0.05f));
             return grid;
         }},
        {"ZantrySettingsDebugScreen",
         [](float u, float v) {
             float sliders = -1;
             const float knobs[] = {0.34f, 0.66f, 0.46f};
             for (int i = 0; i < 3; ++i) {
                 // Rows at 0.74, 0.5 and 0.26, from the top down; `knobs` gives the knob's u in
                 // each.
                 const float y = 0.74f - 0.24f * static_cast<float>(i);
                 sliders = Union(sliders, Capsule(u, v, 0.14f, y, 0.86f, y, 0.03f));
                 sliders = Union(sliders, Circle(u, v, knobs[i], y, 0.08f));
             }
             return sliders;
         }},
        {"PrivacyDebugScreen",
         [](float u, float v) {
             const float dx = std::fabs(u - 0.5f);
             // Level at 0.86 on top, with upright sides 0.36 from the middle. The last term makes
             // the point: the lower limit is 0.1 at the centre and rises with dx to about 0.5 at
             // the sides.
             const float shield = std::fmin(std::fmin(0.86f - v, 0.36f - dx), v - 0.1f - dx * 1.1f);
             const float tick = Union(Capsule(u, v, 0.34f, 0.52f, 0.46f, 0.38f, 0.04f),
                                      Capsule(u, v, 0.46f, 0.38f, 0.68f, 0.64f, 0.04f));
             return Cut(shield, tick);
         }},
        {"CrashReporterDebugScreen",
         [](float u, float v) {
             const float sign = Convex(u, v, {{0.5f, 0.88f}, {0.08f, 0.14f}, {0.92f, 0.14f}});
             const float mark = Union(Capsule(u, v, 0.5f, 0.62f, 0.5f, 0.4f, 0.045f),
                                      Circle(u, v, 0.5f, 0.26f, 0.05f));
             return Cut(sign, mark);
         }},
        {"AnalyticsProviderDebugScreen",
         [](float u, float v) {
             float bars = Capsule(u, v, 0.12f, 0.12f, 0.88f, 0.12f, 0.03f);
             const float heights[] = {0.34f, 0.58f, 0.8f};
             for (int i = 0; i < 3; ++i) {
                 const float x = 0.26f + 0.24f * static_cast<float>(i);
                 // `heights` holds the tops of the bars, which all stand on 0.16. RoundBox takes a
                 // centre and half sizes, so the first bar has its centre at (0.16 + 0.34) / 2 =
                 // 0.25 and a half-height of 0.09.
                 bars = Union(bars, RoundBox(u, v, x, (0.16f + heights[i]) / 2, 0.08f,
                                             (heights[i] - 0.16f) / 2, 0.03f));
             }
             return bars;
         }},
        {"AttributionDebugScreen",
         [](float u, float v) {
             return Union(Outline(Capsule(u, v, 0.22f, 0.34f, 0.48f, 0.6f, 0.14f), 0.07f),
                          Outline(Capsule(u, v, 0.52f, 0.4f, 0.78f, 0.66f, 0.14f), 0.07f));
         }},
        {"AttributionAdsDebugScreen",
         [](float u, float v) {
             float horn =
                 Convex(u, v, {{0.32f, 0.42f}, {0.74f, 0.2f}, {0.74f, 0.8f}, {0.32f, 0.58f}});
             horn = Union(horn, RoundBox(u, v, 0.24f, 0.5f, 0.09f, 0.1f, 0.03f));
             horn = Union(horn, Capsule(u, v, 0.3f, 0.4f, 0.36f, 0.2f, 0.04f));
             // Sound waves in front of the horn. The negative start angle lets the sweep pass
             // through 0 degrees, to the right, without a break.
             return Union(horn, Arc(u, v, 0.74f, 0.5f, 0.16f, 0.05f, -50, 50));
         }},
        {"AdsDebugScreen",
         [](float u, float v) {
             const float screen = Outline(RoundBox(u, v, 0.5f, 0.5f, 0.4f, 0.3f, 0.08f), 0.07f);
             return Union(screen, Convex(u, v, {{0.42f, 0.66f}, {0.42f, 0.34f}, {0.66f, 0.5f}}));
         }},
        // The access bubble: a tile with a bug cut out of it; the zone that hides it; the
        // dot shown while events are recorded.
        {"access",
         [](float u, float v) {
             float bug = Ellipse(u, v, 0.5f, 0.42f, 0.15f, 0.2f);
             bug = Union(bug, Circle(u, v, 0.5f, 0.68f, 0.085f));
             // Draws one side of the bug and mirrors it with the sign. The legs splay: the one at
             // 0.42 stays level, while those at 0.54 and 0.3 end at 0.612 and 0.228.
             for (float side : {-1.0f, 1.0f}) {
                 for (float y : {0.3f, 0.42f, 0.54f})
                     bug = Union(bug, Capsule(u, v, 0.5f, y, 0.5f + side * 0.3f,
                                              y + (y - 0.42f) * 0.6f, 0.025f));
                 bug = Union(bug, Capsule(u, v, 0.5f + side * 0.04f, 0.74f, 0.5f + side * 0.13f,
                                          0.84f, 0.022f));
             }
             // The bug is a hole in the tile, so whatever is behind the icon shows through it.
             return Cut(RoundBox(u, v, 0.5f, 0.5f, 0.48f, 0.48f, 0.14f), bug);
         }},
        {"hide",
         [](float u, float v) {
             return Union(Ring(u, v, 0.5f, 0.5f, 0.4f, 0.08f),
                          Union(Capsule(u, v, 0.33f, 0.33f, 0.67f, 0.67f, 0.05f),
                                Capsule(u, v, 0.33f, 0.67f, 0.67f, 0.33f, 0.05f)));
         }},
        {"recording", [](float u, float v) { return Circle(u, v, 0.5f, 0.5f, 0.42f); }},
        {"toggle_on",
         [](float u, float v) {
             // The corner radius equals the half-height, which gives a pill. On is a filled pill
             // with the knob cut out at the right, off is an outlined one with a solid knob at the
             // left, so the two differ even under the same tint.
             return Cut(RoundBox(u, v, 0.5f, 0.5f, 0.44f, 0.24f, 0.24f),
                        Circle(u, v, 0.7f, 0.5f, 0.17f));
         }},
        {"toggle_off",
         [](float u, float v) {
             return Union(Outline(RoundBox(u, v, 0.5f, 0.5f, 0.42f, 0.22f, 0.22f), 0.05f),
                          Circle(u, v, 0.3f, 0.5f, 0.14f));
         }},
        {"collapse",
         [](float u, float v) {
             return Union(Capsule(u, v, 0.2f, 0.36f, 0.5f, 0.66f, 0.07f),
                          Capsule(u, v, 0.5f, 0.66f, 0.8f, 0.36f, 0.07f));
         }},
        {"expand",
         [](float u, float v) {
             return Union(Capsule(u, v, 0.2f, 0.64f, 0.5f, 0.34f, 0.07f),
                          Capsule(u, v, 0.5f, 0.34f, 0.8f, 0.64f, 0.07f));
         }},
    };
    for (const auto& [glyphName, glyph] : glyphs)
        if (name == glyphName) return White(96, glyph);
    return nullptr;
}

// Pictures for packs 1 to 6, with more coins for each larger pack: 1, 2, 4, 8, 13 and 12 in the
// final heap, whose coins are spread out.
std::shared_ptr<Texture2D> CoinPile(int pack) {
    if (pack < 1 || pack > 6) return nullptr;
    // The coins bottom to top, back to front: (x, y, radius).
    std::vector<Engine::Vector3> coins;
    // Adds a column from the bottom up, each coin 0.09 above the last. The order of the list is
    // the order of painting, so each coin covers part of the one under it.
    const auto stack = [&](float x, int count, float r) {
        for (int i = 0; i < count; ++i)
            coins.push_back({x, 0.3f + 0.09f * static_cast<float>(i), r});
    };
    switch (pack) {
        case 1:
            stack(0.5f, 1, 0.26f);
            break;
        case 2:
            stack(0.5f, 2, 0.24f);
            break;
        case 3:
            stack(0.5f, 4, 0.22f);
            break;
        case 4:
            stack(0.33f, 3, 0.18f);
            stack(0.67f, 5, 0.18f);
            break;
        case 5:
            stack(0.5f, 6, 0.15f);
            stack(0.21f, 3, 0.14f);
            stack(0.79f, 4, 0.14f);
            break;
        // Only pack 6 gets here because of the check at the top. Rows of 4, 3, 2 and 1 coins are
        // centred on 0.5, the lowest at u = 0.2, 0.4, 0.6 and 0.8, and each next row is shifted by
        // half a step.
        default:
            // A heap: rows of coins, each row over the one before it, and two on its top.
            for (int row = 0; row < 4; ++row)
                for (int i = 0; i < 4 - row; ++i)
                    coins.push_back({0.5f + (static_cast<float>(i) - (3 - row) / 2.0f) * 0.2f,
                                     0.2f + 0.13f * static_cast<float>(row), 0.17f});
            coins.push_back({0.5f, 0.68f, 0.17f});
            coins.push_back({0.5f, 0.76f, 0.17f});
            break;
    }
    const float px = 1.0f / 128;
    return Canvas(128, [&](float u, float v) {
        Color c = kClear;
        for (const Engine::Vector3& coin : coins) {
            const float body = Coin3d(u, v, coin.x, coin.y, coin.z);
            // More than a pixel outside this coin, so it adds nothing here and the costlier colour
            // choice is skipped.
            if (body < -px) continue;
            const float face = Ellipse(u, v, coin.x, coin.y, coin.z, coin.z * 0.45f);
            // Gold on the top face, dark gold on the side and on a thin line round the face, which
            // keeps stacked coins apart to the eye.
            Color look = face > 0.01f ? kGold : kGoldDark;
            if (face > 0.01f &&
                Ellipse(u, v, coin.x, coin.y, coin.z * 0.62f, coin.z * 0.28f) < 0.01f)
                look = Color::Lerp(kGold, kGoldDark, 0.35f);  // the raised rim
            c = Over(c, look, Edge(body, px));
        }
        return c;
    });
}

// Returns a marked copy and leaves the given icon's pixels alone, so an icon shared with other
// images is not changed. A null icon is passed straight back.
std::shared_ptr<Texture2D> WithVideoMark(std::shared_ptr<Texture2D> icon) {
    if (!icon) return icon;
    auto marked = std::make_shared<Texture2D>(icon->width(), icon->height());
    const float w = static_cast<float>(icon->width());
    const float px = 1.0f / w;
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x) {
            // Samples at the middle of the pixel, hence the 0.5. Each axis is divided by its own
            // side, so on an icon that is not square the mark stretches with it.
            const float u = (static_cast<float>(x) + 0.5f) / w;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(icon->height());
            const float mark = Circle(u, v, 0.78f, 0.22f, 0.19f);
            const float play = Convex(u, v, {{0.72f, 0.31f}, {0.72f, 0.13f}, {0.87f, 0.22f}});
            // A white disc 0.025 larger goes under the red one and shows as a ring. Its far edge
            // is at 0.78 + 0.19 + 0.025 = 0.995, so a larger mark would be cut off by the
            // texture's border.
            Color c = Over(icon->GetPixel(x, y), kWhite, Edge(mark + 0.025f, px));
            c = Over(c, kVideoRed, Edge(mark, px));
            marked->SetPixel(x, y, Over(c, kWhite, Edge(play, px)));
        }
    // SetPixel changes only the copy in memory; Apply uploads it for drawing.
    marked->Apply();
    return marked;
}

std::shared_ptr<Texture2D> RatingStar() {
    // Plain white: lit and unlit are the dialog's two tints, exactly.
    return White(128, [](float u, float v) { return StarShape(u, v, 0.5f, 0.47f, 0.5f, 0.21f); });
}

std::shared_ptr<Texture2D> PointingHand() {
    const Color skin{1.0f, 0.86f, 0.72f, 1};
    const Color cuff{0.25f, 0.45f, 0.85f, 1};
    const float px = 1.0f / 128;
    return Canvas(128, [=](float u, float v) {
        const float finger = Capsule(u, v, 0.42f, 0.52f, 0.42f, 0.9f, 0.08f);
        const float palm = RoundBox(u, v, 0.52f, 0.36f, 0.21f, 0.19f, 0.1f);
        const float thumb = Capsule(u, v, 0.34f, 0.34f, 0.2f, 0.5f, 0.065f);
        const float sleeve = RoundBox(u, v, 0.54f, 0.1f, 0.19f, 0.09f, 0.03f);
        const float hand = Union(Union(finger, palm), thumb);
        const float all = Union(hand, sleeve);
        // The sleeve reaches up to 0.19 and the palm starts at 0.17, so the second test gives the
        // shared strip to the skin.
        Color c = sleeve > 0 && v < 0.17f ? cuff : skin;
        // The folded fingers' creases and the outline.
        for (float y : {0.46f, 0.37f, 0.28f})
            if (Capsule(u, v, 0.56f, y, 0.7f, y, 0.012f) > 0 && c == skin) c = kOutline;
        // Outlines the joined hand and sleeve, then adds the thumb's own contour where it crosses
        // the palm. The union has no edge there, so without this the thumb would melt into the
        // hand. The limit on v leaves the thumb's root open.
        if (all < 0.03f || (thumb > -0.015f && thumb < 0.015f && palm > 0 && v > 0.33f))
            c = kOutline;
        // The same for the pointing finger, whose lower end would otherwise vanish in the palm.
        if (std::fabs(finger) < 0.015f && palm > 0 && v > 0.4f) c = kOutline;
        return WithAlpha(c, Edge(all, px));
    });
}

std::shared_ptr<Texture2D> DefaultHead() {
    const Color backdrop{0.62f, 0.72f, 0.86f, 1};
    const Color shirt{0.22f, 0.38f, 0.78f, 1};
    const Color skin{0.96f, 0.78f, 0.62f, 1};
    const Color hair{0.3f, 0.18f, 0.1f, 1};
    const float px = 1.0f / 128;
    // Paints from back to front, and the order hides the joins: the neck covers the shirt's top,
    // the face covers the neck, and the hair covers the forehead. The disc's edge is applied last
    // and trims whatever spills over it, such as the shoulders.
    return Canvas(128, [=](float u, float v) {
        const float disc = Circle(u, v, 0.5f, 0.5f, 0.48f);
        Color c = backdrop;
        c = Over(c, shirt, Edge(Circle(u, v, 0.5f, -0.02f, 0.36f), px));
        c = Over(c, skin, Edge(Capsule(u, v, 0.5f, 0.3f, 0.5f, 0.4f, 0.07f), px));  // the neck
        c = Over(c, skin, Edge(Ellipse(u, v, 0.5f, 0.58f, 0.18f, 0.21f), px));
        // The hair is slightly wider than the face and kept only above v = 0.66, which leaves a
        // straight fringe.
        c = Over(c, hair, Edge(std::fmin(Ellipse(u, v, 0.5f, 0.62f, 0.2f, 0.2f), v - 0.66f), px));
        for (float x : {0.43f, 0.57f})
            c = Over(c, kOutline, Edge(Circle(u, v, x, 0.57f, 0.022f), px));
        // Only the part of the ring below v = 0.5 is kept, which makes the smile.
        c = Over(c, kOutline,
                 Edge(std::fmin(Ring(u, v, 0.5f, 0.54f, 0.07f, 0.018f), 0.5f - v), px));
        return WithAlpha(c, Edge(disc, px));
    });
}

std::shared_ptr<Texture2D> Padlock() {
    return White(96, [](float u, float v) {
        // The upper half of a ring makes the bow. The two legs continue it: they stand at 0.5 -
        // 0.18 and 0.5 + 0.18, have half the ring's width as radius, and end at 0.45, inside the
        // body whose top is at 0.54.
        float shackle = std::fmin(Ring(u, v, 0.5f, 0.6f, 0.18f, 0.08f), v - 0.6f);
        shackle = Union(shackle, Capsule(u, v, 0.32f, 0.6f, 0.32f, 0.45f, 0.04f));
        shackle = Union(shackle, Capsule(u, v, 0.68f, 0.6f, 0.68f, 0.45f, 0.04f));
        const float body = RoundBox(u, v, 0.5f, 0.33f, 0.28f, 0.21f, 0.05f);
        const float keyhole =
            Union(Circle(u, v, 0.5f, 0.37f, 0.055f),
                  Convex(u, v, {{0.47f, 0.37f}, {0.44f, 0.22f}, {0.56f, 0.22f}, {0.53f, 0.37f}}));
        // The keyhole is cut from the body before the shackle is joined on, so it can only ever
        // open the body.
        return Union(shackle, Cut(body, keyhole));
    });
}

std::shared_ptr<Texture2D> Arrow(bool up) {
    return White(64, [up](float u, float w) {
        // Down is the same picture read upside down, so there is one shape to maintain.
        const float v = up ? w : 1 - w;
        return Union(Convex(u, v, {{0.5f, 0.9f}, {0.12f, 0.48f}, {0.88f, 0.48f}}),
                     RoundBox(u, v, 0.5f, 0.3f, 0.15f, 0.22f, 0.03f));
    });
}

std::shared_ptr<Texture2D> TournamentStage(int stage) {
    if (stage < 0 || stage > 3) return nullptr;
    const float px = 1.0f / 128;
    if (stage == 3)
        return Canvas(128, [=](float u, float v) {
            // The Final: a gold cup.
            const float cup = Trophy(u, v);
            // A lighter patch on the upper left suggests a shine; the dark edge comes after it and
            // so stays unbroken.
            Color c = u < 0.44f && v > 0.5f ? Color::Lerp(kGold, kWhite, 0.35f) : kGold;
            if (cup < 0.025f) c = kGoldDark;
            return WithAlpha(c, Edge(cup, px));
        });
    // One pin for the Qualifiers, two for the Quarter, three for the Semi.
    const int count = stage + 1;
    return Canvas(128, [=](float u, float v) {
        Color c = kClear;
        for (int i = 0; i < count; ++i) {
            // Centres the row on 0.5: two pins stand at 0.37 and 0.63, three at 0.24, 0.5 and
            // 0.76. The step of 0.26 is less than a pin's width of about 0.3, so each pin overlaps
            // the one before it.
            const float x = 0.5f + (static_cast<float>(i) - (count - 1) / 2.0f) * 0.26f;
            // Pins with an odd index stand 0.06 higher, which lifts the middle one of three.
            const float base = 0.12f + (i % 2 == 1 ? 0.06f : 0.0f);
            const float pin = Pin(u, v, x, base, 0.76f);
            if (pin < -px) continue;
            // Height relative to the lower stripe, at 62 percent of the pin's scale. The second
            // stripe is 0.07 above it, so on a pin with base 0.12 they are at about 0.59 and 0.66.
            // Both move with `base`.
            const float neck = v - base - 0.76f * 0.62f;
            Color look =
                std::fabs(neck) < 0.025f || std::fabs(neck - 0.07f) < 0.02f ? kPinRed : kWhite;
            // Comes after the stripes so that the outline runs across their ends.
            if (pin < 0.022f) look = kOutline;
            c = Over(c, look, Edge(pin, px));
        }
        return c;
    });
}

}  // namespace Content::Menu::Icons
