#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/ball/IBallCharacter.h"
#include "game/match/ball/visuals/CharacterAttachment.h"
#include "game/match/round/IEndRoundCharacter.h"
#include "game/shell/economy/SkinPlayer.h"

namespace Engine {
class Material;
class Renderer;
namespace UI {
class Label;
}
}  // namespace Engine
struct OnlinePlayer;

// The bowler figure beside a participant's ball (this component sits on the ball's object):
// it wears the participant's look, holds the ball, poses the local player's throw after the
// finger, and dances or sulks at the end of a round. While disabled (the figure itself is
// thrown on Character maps) it leaves the figure and the ball where they are.
class Character : public Engine::Component, public IBallCharacter, public IEndRoundCharacter {
public:
    // Editor-set.
    std::vector<CharacterAttachment> characters;  // the first is used, the others hidden
    std::shared_ptr<Engine::Material> characterTransparentMaterial;
    bool customizableCharacter = true;
    Engine::Vector2 animationTimeRangeValue;      // normalised throw-clip times while aiming
    Engine::Vector2 animationPositionRangeValue;  // finger travel, share of screen height
    std::string suffixAnimationName = "Modified";
    float transparentValue = 0.3f;
    Engine::Ref<Engine::UI::Label> nameLabel;
    // Where looks come from (the skin service): the look of a participant id. Unset, every
    // figure gets the empty look.
    std::function<SkinPlayer(int playerId)> skinSource;

    // Runtime.
    CharacterAttachment attachedCharacter;
    Engine::Ref<Engine::Transform> initialParent;
    Engine::Vector3 relativePositionToBall;

    // A part the current look dressed: its renderer, own material and see-through twin.
    struct DressedPart {
        Engine::Ref<Engine::Renderer> renderer;
        std::shared_ptr<Engine::Material> material;
        std::shared_ptr<Engine::Material> transparentMaterial;
    };
    std::vector<DressedPart> dressedParts;

    static constexpr const char* kBody = BowlerParts::kBody;
    static constexpr const char* kMaleHair = BowlerParts::kMaleHair;
    static constexpr const char* kFemaleHair = BowlerParts::kFemaleHair;
    static constexpr const char* kShirt = BowlerParts::kShirt;
    static constexpr const char* kBodySuit = BowlerParts::kBodySuit;
    static constexpr const char* kShoes = BowlerParts::kShoes;
    static constexpr const char* kHands = BowlerParts::kHands;
    static constexpr const char* kGloves = BowlerParts::kGloves;
    static constexpr const char* kFingerTips = BowlerParts::kFingerTips;

    void Awake() override;

    void InitCharacter(bool isAI, const std::shared_ptr<OnlinePlayer>& onlinePlayer) override;
    void SetSkin(const std::shared_ptr<OnlinePlayer>& onlinePlayer);
    void UpdateAnimation(Engine::Vector2 touchPosition,
                         Engine::Vector2 touchStartPosition) override;
    void ResetAnimation() override;
    void AttachBallToHand(bool isAttached) override;
    void ShowCharacter(bool show) override;
    void PlayEndRoundAnimation(bool isWinner, Engine::Transform* target) override;
    void SetCharacterTransparent(bool value);
    void PlayAnimation(bool play, const std::string& animationName) override;

    // The figure in use, or null.
    Engine::GameObject* Figure() const;

private:
    void AttachFirstFigure();
    void HoldBall();
    void ReleaseBall();
    void Pose(const std::string& clipName, float normalizedTime);
    // The part's own material, dressed with the texture; null when the figure lacks it.
    std::shared_ptr<Engine::Material> Dress(const char* part,
                                            const std::shared_ptr<Engine::Texture>& texture);
    void ShowPart(const char* part, bool show);
};
