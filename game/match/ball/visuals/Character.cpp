/*
 * Drives a bowler figure and the ball it holds, working through attachedCharacter, which is
 * refilled from the first entry of characters. InitCharacter dresses the figure, chooses between
 * clip player and animator, and ends in the idle pose. While the finger moves, UpdateAnimation
 * parents the ball to the hand and samples one frame of the throw; ResetAnimation hands the ball
 * back to the parent stored in Awake, which therefore has to run first. SetSkin rebuilds
 * dressedParts, the list SetCharacterTransparent uses to swap materials. A missing figure, hand or
 * animator makes the step that needs it do nothing.
 */
#include "game/match/ball/visuals/Character.h"

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "game/match/round/OnlinePlayer.h"

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// The ball sits this far below the hand bone while held.
constexpr float kBallBelowHand = 0.5f;

}  // namespace

// The offset is ball minus figure, taken from where both stand at start-up; ShowCharacter
// subtracts it again to place the figure.
void Character::Awake() {
    AttachFirstFigure();
    initialParent = transform()->parent();
    if (GameObject* figure = Figure())
        relativePositionToBall = transform()->position() - figure->transform()->position();
}

// Overwrites the whole attachment, so the animator is looked up again inside the model each time;
// with no characters every reference ends up empty.
void Character::AttachFirstFigure() {
    attachedCharacter = characters.empty() ? CharacterAttachment{} : characters.front();
    if (GameObject* figure = attachedCharacter.model.Get())
        attachedCharacter.animator = figure->GetComponentInChildren<Engine::Animator>(true);
}

GameObject* Character::Figure() const {
    return attachedCharacter.model.Get();
}

// The figure is attached before SetSkin because the parts are searched for under it. Opponents run
// on the animator and the local player on the clip player, so one is switched off whenever the
// other is on and they do not both move the same bones.
void Character::InitCharacter(bool isAI, const std::shared_ptr<OnlinePlayer>& onlinePlayer) {
    AttachFirstFigure();
    SetSkin(onlinePlayer);
    if (customizableCharacter) {
        if (Engine::UI::Label* label = nameLabel.Get()) {
            label->gameObject()->SetActive(isAI);
            label->text = onlinePlayer ? onlinePlayer->playerName : std::string();
        }
    }
    for (size_t i = 0; i < characters.size(); ++i)
        if (GameObject* model = characters[i].model.Get()) model->SetActive(i == 0);
    if (Engine::Animator* animator = attachedCharacter.animator.Get()) animator->SetEnabled(isAI);
    if (Engine::Animation* anim = attachedCharacter.anim.Get()) anim->SetEnabled(!isAI);
    ResetAnimation();
}

std::shared_ptr<Engine::Material> Character::Dress(
    const char* part, const std::shared_ptr<Engine::Texture>& texture) {
    GameObject* figure = Figure();
    Transform* at = figure ? figure->transform()->Find(part) : nullptr;
    auto* renderer = at ? at->gameObject()->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) {
        Engine::Debug::LogWarning(std::string("Character: the figure has no part ") + part);
        return nullptr;
    }
    // Takes whatever the renderer wears now as the part's own material, so a see-through twin
    // still in place would be recorded as the original.
    std::shared_ptr<Engine::Material> own = renderer->material();
    own->SetMainTexture(texture);
    std::shared_ptr<Engine::Material> twin =
        characterTransparentMaterial
            ? std::make_shared<Engine::Material>(*characterTransparentMaterial)
            : std::make_shared<Engine::Material>();
    twin->SetFloat("_Surface", 1);
    twin->SetFloat("_Blend", 0);
    twin->SetColor(Engine::Color(1, 1, 1, transparentValue));
    twin->SetMainTexture(texture);
    dressedParts.push_back({renderer, own, twin});
    return own;
}

void Character::ShowPart(const char* part, bool show) {
    GameObject* figure = Figure();
    if (Transform* at = figure ? figure->transform()->Find(part) : nullptr)
        at->gameObject()->SetActive(show);
}

// A null participant gets the look of id 0. The look source is asked even for a fixed figure,
// which then returns undressed.
void Character::SetSkin(const std::shared_ptr<OnlinePlayer>& onlinePlayer) {
    const int id = onlinePlayer ? onlinePlayer->id : 0;
    const SkinPlayer look = skinSource ? skinSource(id) : SkinPlayer{};
    if (!customizableCharacter) return;
    // A see-through figure is dressed again in its own materials first.
    SetCharacterTransparent(false);
    dressedParts.clear();
    Dress(kBody, look.bodyTexture);
    if (auto hair = Dress(look.isMale ? kMaleHair : kFemaleHair, look.hairTexture))
        hair->SetFloat("_Smoothness", 1);
    ShowPart(kMaleHair, look.isMale);
    ShowPart(kFemaleHair, !look.isMale);
    Dress(kShirt, look.shirtTexture);
    Dress(kBodySuit, look.shirtTexture);
    Dress(kShoes, look.shoesTexture);
    Dress(kHands, look.bodyTexture);
    // Bare hands are dressed either way and only hidden under gloves, so a full figure records six
    // parts without gloves and eight with them.
    const bool gloved = look.glovesTexture != nullptr;
    if (gloved) {
        Dress(kGloves, look.glovesTexture);
        Dress(kFingerTips, look.bodyTexture);
    }
    ShowPart(kGloves, gloved);
    ShowPart(kFingerTips, gloved);
    ShowPart(kHands, !gloved);
}

// The ball is placed first and then parented with its world position kept, so from here on it
// follows the hand at that distance.
void Character::HoldBall() {
    Transform* hand = attachedCharacter.hand.Get();
    if (!hand) return;
    transform()->SetPosition(hand->position() + Vector3::down() * kBallBelowHand);
    transform()->SetParent(hand, true);
}

void Character::ReleaseBall() {
    transform()->SetParent(initialParent.Get(), true);
}

// Play makes the clip current, Sample applies it at the chosen time and Stop keeps it from running
// on, which leaves a single frozen frame. A clip that Play refuses leaves the pose unchanged.
void Character::Pose(const std::string& clipName, float normalizedTime) {
    Engine::Animation* anim = attachedCharacter.anim.Get();
    if (!anim) return;
    if (!anim->Play(clipName)) return;
    if (Engine::AnimationState* state = anim->GetState(clipName))
        state->SetNormalizedTime(normalizedTime);
    anim->Sample();
    anim->Stop();
}

// Maps vertical finger travel, as a share of screen height, onto the clip's time range. With
// travel -0.1 to 0.1 and times 0.2 to 0.8, moving 50 up on a height of 1000 gives t 0.05, share
// 0.75 and clip time 0.65.
void Character::UpdateAnimation(Engine::Vector2 touchPosition, Engine::Vector2 touchStartPosition) {
    if (!enabled()) return;
    Engine::Debug::Log("UpdateAnimation");
    HoldBall();
    const float height = static_cast<float>(Engine::Screen::height());
    const float t = height > 0 ? (touchPosition.y - touchStartPosition.y) / height : 0.0f;
    const Engine::Vector2 p = animationPositionRangeValue;
    const Engine::Vector2 range = animationTimeRangeValue;
    // The clamp sorts the two ends, so a range entered high to low still works: 0.1 to -0.1 with t
    // 0.05 gives a share of 0.25. Equal ends would divide by zero and give the start time instead.
    const float share =
        p.y != p.x
            ? (Engine::Mathf::Clamp(t, std::min(p.x, p.y), std::max(p.x, p.y)) - p.x) / (p.y - p.x)
            : 0.0f;
    Pose("Throw" + suffixAnimationName, range.x + (range.y - range.x) * share);
}

// The idle pose is sampled while the ball is still parented, so the ball is let go where that pose
// leaves the hand.
void Character::ResetAnimation() {
    if (!enabled()) return;
    Engine::Debug::Log("ResetAnimation");
    Pose("Idle" + suffixAnimationName, 0);
    ReleaseBall();
}

void Character::AttachBallToHand(bool isAttached) {
    if (!enabled()) return;
    Engine::Debug::Log(std::string("Animation isAttached: ") + (isAttached ? "True" : "False"));
    if (isAttached)
        HoldBall();
    else
        ReleaseBall();
}

// Moves the figure even when hiding it. The sideways offset follows the ball's right axis
// flattened to x and z, so a rolled ball does not lift the figure: ball x 8 with offset 0.75 and
// an unturned ball puts it at 7.25.
void Character::ShowCharacter(bool show) {
    if (!enabled()) return;
    GameObject* figure = Figure();
    if (!figure) return;
    const Vector3 right = transform()->right();
    const Vector3 side{right.x * relativePositionToBall.x, 0, right.z * relativePositionToBall.x};
    figure->transform()->SetPositionAndRotation(
        transform()->position() - side - Vector3{0, relativePositionToBall.y, 0},
        Engine::Quaternion::identity());
    figure->SetActive(show);
}

// Works on a disabled component too, unlike the throwing methods. A null target leaves the figure
// where it stands.
void Character::PlayEndRoundAnimation(bool isWinner, Transform* target) {
    GameObject* figure = Figure();
    if (!figure) return;
    if (target) figure->transform()->SetPositionAndRotation(target->position(), target->rotation());
    figure->SetActive(true);
    if (Engine::Animation* anim = attachedCharacter.anim.Get()) anim->SetEnabled(false);
    Engine::Animator* animator = attachedCharacter.animator.Get();
    if (animator) {
        animator->SetEnabled(true);
        animator->SetBool("isThrowing", false);
    }
    if (Engine::UI::Label* label = nameLabel.Get()) label->gameObject()->SetActive(false);
    if (!animator) return;
    // The integer range excludes its upper end, so the dance index is 1 or 2.
    if (isWinner)
        animator->SetInteger("DanceIndex", Engine::Random::Range(1, 3));
    else
        animator->SetTrigger("isLoser");
}

// Renderers that no longer exist are skipped; before any SetSkin the list is empty and nothing
// changes.
void Character::SetCharacterTransparent(bool value) {
    for (const auto& part : dressedParts)
        if (Engine::Renderer* renderer = part.renderer.Get())
            renderer->SetMaterial(value ? part.transparentMaterial : part.material);
}

void Character::PlayAnimation(bool play, const std::string& animationName) {
    if (Engine::Animator* animator = attachedCharacter.animator.Get())
        animator->SetBool(animationName, play);
}
