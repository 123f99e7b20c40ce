#pragma once

#include <string>

#include "game/shell/economy/Item.h"
#include "game/shell/economy/TextureType.h"

// A ball of the catalogue. The match attaches the trail and throw particles (templates).
class BallItem : public Item {
public:
    std::string texture;
    TextureType textureType = TextureType::Sphere;
    std::string trail;
    std::string throwParticules;
};
