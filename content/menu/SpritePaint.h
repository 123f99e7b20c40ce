#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Texture2D;
}

// The small toolkit the painted sprites are drawn with. Coordinates u, v run from 0 to 1,
// v up; shapes are signed distances, positive inside, so edges come out smooth.
namespace Content::Menu::Paint {

constexpr Engine::Color kClear{1, 1, 1, 0};
constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr Engine::Color kBlack{0, 0, 0, 1};
constexpr Engine::Color kGold{0.98f, 0.78f, 0.2f, 1};
constexpr Engine::Color kGoldDark{0.75f, 0.5f, 0.08f, 1};

// A square texture of `size` whose pixels `at` gives, in straight (not premultiplied) colour.
std::shared_ptr<Engine::Texture2D> Canvas(int size,
                                          const std::function<Engine::Color(float u, float v)>& at);

// Coverage of a shape edge over one pixel, for smooth outlines.
float Edge(float distanceInside, float pixel);
Engine::Color WithAlpha(Engine::Color c, float a);
// A stable colour of its own for a name nothing else colours.
Engine::Color HashColour(const std::string& name);

float Radius(float u, float v);  // from the middle
float Circle(float u, float v, float cx, float cy, float r);
float Ring(float u, float v, float cx, float cy, float r, float width);
// A stroke from (ax, ay) to (bx, by), `r` thick on either side, with round ends.
float Capsule(float u, float v, float ax, float ay, float bx, float by, float r);
// An upright box of half extents hx, hy with corners of radius `round`.
float RoundBox(float u, float v, float cx, float cy, float hx, float hy, float round);
// A rounded square inset by `inset` from the texture's border, corners of radius `r`.
float RoundedInside(float u, float v, float inset, float r);
// A convex polygon, its corners in order round it.
float Convex(float u, float v, std::initializer_list<Engine::Vector2> corners);
// A five-pointed star, one point up.
float StarShape(float u, float v, float cx, float cy, float outer, float inner);

// Combinations of distances.
float Union(float a, float b);
float Cut(float shape, float hole);
// A line `width` wide along the border of a shape.
float Outline(float inside, float width);
// An ellipse of radii rx, ry (distances approximate, good for edges).
float Ellipse(float u, float v, float cx, float cy, float rx, float ry);

// `top` laid over `under` with `coverage`, in straight alpha.
Engine::Color Over(Engine::Color under, Engine::Color top, float coverage);
// Hue, saturation and value (0 to 1) to colour.
Engine::Color Hsv(float h, float s, float v);

// (u, v) turned by `degrees` about (cx, cy), to draw a shape tilted.
Engine::Vector2 Turned(float u, float v, float cx, float cy, float degrees);

}  // namespace Content::Menu::Paint
