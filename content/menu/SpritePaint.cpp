/*
 * A caller samples a shape at (u, v), turns the result into coverage with Edge, and lays a colour
 * on through Over or WithAlpha. Shapes return how far the point lies inside them, negative
 * outside, so they combine by plain minimum and maximum. Nothing here keeps state, so the
 * functions may be called in any order for each pixel Canvas asks for.
 */
#include "content/menu/SpritePaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/visuals/VisualTextures.h"
#include "engine/render/Texture2D.h"

namespace Content::Menu::Paint {

using Engine::Color;
using Engine::Texture2D;
using Engine::Vector2;

std::shared_ptr<Texture2D> Canvas(int size, const std::function<Color(float u, float v)>& at) {
    return Visuals::Paint(size, size, at);
}

float Edge(float distanceInside, float pixel) {
    // With pixel 0.01, a distance of 0 gives 0.5, 0.005 gives 1 and -0.005 gives 0. The pixel
    // width is in the distance's units and must not be zero.
    return Engine::Mathf::Clamp01(distanceInside / pixel + 0.5f);
}

Color WithAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

Color HashColour(const std::string& name) {
    // Three base-200 digits of the hash become the channels, each from 0.2 to about 0.98. A hash
    // of 40201 gives the digits 1, 1, 1.
    const size_t h = std::hash<std::string>{}(name);
    const float r = static_cast<float>(h % 200) / 255.0f;
    const float g = static_cast<float>((h / 200) % 200) / 255.0f;
    const float b = static_cast<float>((h / 40000) % 200) / 255.0f;
    return {0.2f + r, 0.2f + g, 0.2f + b, 1};
}

float Radius(float u, float v) {
    return std::hypot(u - 0.5f, v - 0.5f);
}

float Circle(float u, float v, float cx, float cy, float r) {
    return r - std::hypot(u - cx, v - cy);
}

float Ring(float u, float v, float cx, float cy, float r, float width) {
    return width / 2 - std::fabs(std::hypot(u - cx, v - cy) - r);
}

float Capsule(float u, float v, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    // Nearest point along the segment, 0 at a and 1 at b; clamping makes the round ends. When both
    // ends coincide t stays 0 and the shape is a circle.
    const float t =
        length2 > 0 ? std::clamp(((u - ax) * dx + (v - ay) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return r - std::hypot(u - ax - t * dx, v - ay - t * dy);
}

float RoundBox(float u, float v, float cx, float cy, float hx, float hy, float round) {
    const float dx = std::fabs(u - cx) - (hx - round);
    const float dy = std::fabs(v - cy) - (hy - round);
    // Past a corner the first term measures the distance; inside the shrunken box the second goes
    // negative. At the centre, hx = hy = 0.4 with round 0.1 gives -0.3, so 0.4 is returned.
    const float outside =
        std::hypot(std::fmax(dx, 0.0f), std::fmax(dy, 0.0f)) + std::fmin(std::fmax(dx, dy), 0.0f);
    return round - outside;
}

float RoundedInside(float u, float v, float inset, float r) {
    return RoundBox(u, v, 0.5f, 0.5f, 0.5f - inset, 0.5f - inset, r);
}

float Convex(float u, float v, std::initializer_list<Vector2> corners) {
    std::vector<Vector2> c(corners);
    // Either winding will do: a clockwise list is turned round.
    float area = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % c.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(c.begin(), c.end());
    // The smallest distance to an edge's line wins. With no edge of positive length this start
    // value is returned, which counts as inside.
    float inside = 1e9f;
    for (size_t i = 0; i < c.size(); ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % c.size()];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float length = std::hypot(ex, ey);
        if (length <= 0) continue;
        // Left of each counter-clockwise edge is inside.
        inside = std::fmin(inside, (ex * (v - a.y) - ey * (u - a.x)) / length);
    }
    return inside;
}

float StarShape(float u, float v, float cx, float cy, float outer, float inner) {
    // Folded into one half of one point, where the edge is a single segment; the exact
    // distance keeps the points' seams out of any rim drawn inside.
    const Vector2 k1{0.809016994f, -0.587785252f};
    const Vector2 k2{-k1.x, k1.y};
    Vector2 p{std::fabs(u - cx), v - cy};
    const auto reflect = [&p](Vector2 k) {
        const float d = 2 * std::fmax(k.x * p.x + k.y * p.y, 0.0f);
        p = {p.x - d * k.x, p.y - d * k.y};
    };
    reflect(k1);
    reflect(k2);
    p.x = std::fabs(p.x);
    p.y -= outer;
    const float rf = inner / outer;
    const Vector2 ba{-rf * k1.y, rf * k1.x - 1};
    // ba times outer runs from the tip to the inner corner, so clamping h to outer stays on that
    // edge.
    const float h =
        std::clamp((p.x * ba.x + p.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, outer);
    const float d = std::hypot(p.x - ba.x * h, p.y - ba.y * h);
    return p.y * ba.x - p.x * ba.y > 0 ? -d : d;
}

float Union(float a, float b) {
    return std::fmax(a, b);
}

float Cut(float shape, float hole) {
    return std::fmin(shape, -hole);
}

float Outline(float inside, float width) {
    return width / 2 - std::fabs(inside);
}

float Ellipse(float u, float v, float cx, float cy, float rx, float ry) {
    return (1 - std::hypot((u - cx) / rx, (v - cy) / ry)) * std::fmin(rx, ry);
}

Color Over(Color under, Color top, float coverage) {
    const float a = top.a * coverage;
    const float out = a + under.a * (1 - a);
    if (out <= 0) return kClear;
    const auto mix = [&](float t, float b) { return (t * a + b * under.a * (1 - a)) / out; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), out};
}

Color Hsv(float h, float s, float v) {
    const float f = (h - std::floor(h)) * 6;
    // A tiny negative hue can round up to f = 6; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(f) % 6;
    const float p = v * (1 - s), q = v * (1 - s * (f - std::floor(f))),
                t = v * (1 - s * (1 - (f - std::floor(f))));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

Vector2 Turned(float u, float v, float cx, float cy, float degrees) {
    const float a = degrees * Engine::Mathf::PI / 180;
    const float x = u - cx, y = v - cy;
    // The sample point turns clockwise, so the shape appears turned counter-clockwise: at 90
    // degrees the point right of the centre reads what lies below it.
    return {cx + x * std::cos(a) + y * std::sin(a), cy - x * std::sin(a) + y * std::cos(a)};
}

}  // namespace Content::Menu::Paint
