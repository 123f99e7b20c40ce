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

// The bowler model's parts a look dresses or shows, by child name or path.
struct BowlerParts {
    static constexpr const char* kBody = "body";
    static constexpr const char* kMaleHair = "hair_male";
    static constexpr const char* kFemaleHair =
        "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
        "mixamorig:Head/hair_female_1";
    static constexpr const char* kShirt = "tshirt";
    static constexpr const char* kBodySuit = "body_suit";
    static constexpr const char* kShoes = "shoes";
    static constexpr const char* kHands = "hands";
    static constexpr const char* kGloves = "gloves";
    static constexpr const char* kFingerTips = "finger_tips";
};
