#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Texture2D;
}

namespace Content::Visuals {

// The game's item and bowler textures, painted in code and cached by name: a texture file
// under content/resources wins when one exists.
//
// Item textures are named as the item catalogues name them ("Items/Textures/ball_lava",
// "Items/Textures/shirt_polo_shirt", ...). A shirt texture carries the shirt in its upper half
// and the trousers in its lower half; a body texture the face in its upper half and plain
// skin below.
std::shared_ptr<Engine::Texture2D> ItemTexture(const std::string& name);
std::shared_ptr<Engine::Texture2D> SkinTexture(int tone);
std::shared_ptr<Engine::Texture2D> HairTexture(int colour);
// A w x h texture whose pixels `at` gives; u, v from 0 to 1, v up.
std::shared_ptr<Engine::Texture2D> Paint(int w, int h,
                                         const std::function<Engine::Color(float u, float v)>& at);
// The leather and laces of the American football.
std::shared_ptr<Engine::Texture2D> FootballTexture();

constexpr int kSkinTones = 4;
constexpr int kHairColours = 5;

}  // namespace Content::Visuals
