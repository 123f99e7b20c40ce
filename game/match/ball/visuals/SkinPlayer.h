#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

// One participant's look: the textures of the bowler's parts and its gender. A texture left
// empty means the part shows its own colour (no gloves: bare hands).
struct SkinPlayer {
    int id = 0;
    std::shared_ptr<Engine::Texture> bodyTexture;
    std::shared_ptr<Engine::Texture> shirtTexture;
    std::shared_ptr<Engine::Texture> shoesTexture;
    std::shared_ptr<Engine::Texture> glovesTexture;
    std::shared_ptr<Engine::Texture> hairTexture;
    std::string headSprite;  // not set
    bool isMale = false;
};
