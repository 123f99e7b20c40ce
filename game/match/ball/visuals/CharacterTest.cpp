/*
 * Exercises Character on a participant built afresh for each test, with a look source that returns
 * the fixture's own look. Tests change that look or the component's fields, call the public
 * methods, and then read the result from the renderers, the animator, the label and the
 * transforms. A probe transform moved by the clips shows which clip was sampled and at what time.
 * The cases cover dressing, see-through materials, set-up, the wind-up, holding the ball, placing
 * the figure, the end of a round and the disabled state.
 */
#include "game/match/ball/visuals/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/match/ball/visuals/VisualsTestSupport.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::Quaternion;
using Engine::Texture;
using Engine::Vector2;
using Engine::Vector3;
using VisualsTesting::Participant;

// Each call makes a separate texture, so comparing pointers tells whether a part got exactly the
// intended one.
std::shared_ptr<Texture> Tex() {
    return std::make_shared<Engine::Texture2D>(1, 1);
}

class CharacterTest : public ShellTesting::ShellTest {
protected:
    // The height of 1000 turns finger travel in pixels into simple shares, 100 pixels being 0.1.
    CharacterTest() {
        Engine::Screen::SetSize(500, 1000);
        p = VisualsTesting::BuildParticipant();
        look.bodyTexture = Tex();
        look.shirtTexture = Tex();
        look.shoesTexture = Tex();
        look.hairTexture = Tex();
        // The source captures the fixture and returns look as it stands at the call, so a test can
        // edit look and call SetSkin again without replacing the source.
        p.character->skinSource = [this](int id) {
            askedIds.push_back(id);
            return look;
        };
    }
    // The screen size is static state that outlives the fixture, so it is set again here for the
    // tests that follow.
    ~CharacterTest() override { Engine::Screen::SetSize(1080, 1920); }

    std::shared_ptr<Texture> TextureOf(const std::string& part) const {
        return p.RendererOf(part)->material()->mainTexture();
    }
    bool Shown(const std::string& part) const { return p.Part(part)->gameObject()->activeSelf(); }

    Participant p;
    SkinPlayer look;
    std::vector<int> askedIds;
};

// All cases dress the same figure in turn, so gloves shown by the first must be hidden again by
// the second, and the hair has to switch to female and back to male.
TEST_F(CharacterTest, TheLookDressesThePartsGlovedOrBareHanded) {
    struct Case {
        bool gloves;
        bool male;
    };
    const std::string femaleHair = Character::kFemaleHair;
    for (const Case c : {Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.gloves ? "gloves" : "bare hands") +
                     (c.male ? ", male" : ", female"));
        look.isMale = c.male;
        look.glovesTexture = c.gloves ? Tex() : nullptr;
        p.character->SetSkin(VisualsTesting::Player(4, false));
        EXPECT_EQ(askedIds.back(), 4);
        EXPECT_EQ(TextureOf(Character::kBody), look.bodyTexture);
        EXPECT_EQ(TextureOf(Character::kShirt), look.shirtTexture);
        EXPECT_EQ(TextureOf(Character::kBodySuit), look.shirtTexture);
        EXPECT_EQ(TextureOf(Character::kShoes), look.shoesTexture);
        // Holds in the gloved case as well, because the hands are dressed before they are hidden.
        EXPECT_EQ(TextureOf(Character::kHands), look.bodyTexture);
        const std::string hair = c.male ? Character::kMaleHair : femaleHair;
        EXPECT_EQ(TextureOf(hair), look.hairTexture);
        EXPECT_EQ(p.RendererOf(hair)->material()->GetFloat("_Smoothness"), 1);
        EXPECT_EQ(Shown(Character::kMaleHair), c.male);
        EXPECT_EQ(Shown(femaleHair), !c.male);
        EXPECT_EQ(Shown(Character::kGloves), c.gloves);
        // Finger tips go with the gloves and wear the body texture, since they are the skin that
        // gloves leave bare.
        EXPECT_EQ(Shown(Character::kFingerTips), c.gloves);
        EXPECT_EQ(Shown(Character::kHands), !c.gloves);
        if (c.gloves) {
            EXPECT_EQ(TextureOf(Character::kGloves), look.glovesTexture);
            EXPECT_EQ(TextureOf(Character::kFingerTips), look.bodyTexture);
        }
        // body, hair, shirt, body suit, shoes, hands (+ gloves and finger tips).
        EXPECT_EQ(p.character->dressedParts.size(), c.gloves ? 8u : 6u);
    }
}

// The template's metallic value is one that dressing never sets, so finding 0.25 on a twin proves
// it was copied from the template. The twin must still be a different object, or tinting one part
// would tint them all.
TEST_F(CharacterTest, SeeThroughTwinsAreSwappedInAndOut) {
    auto templateMaterial = std::make_shared<Engine::Material>("Standard");
    templateMaterial->SetFloat("_Metallic", 0.25f);
    p.character->characterTransparentMaterial = templateMaterial;
    p.character->SetSkin(VisualsTesting::Player(0, true));
    ASSERT_FALSE(p.character->dressedParts.empty());
    for (const auto& part : p.character->dressedParts) {
        const auto& twin = part.transparentMaterial;
        EXPECT_EQ(twin->GetFloat("_Surface"), 1);
        EXPECT_EQ(twin->GetFloat("_Blend"), 0);
        EXPECT_EQ(twin->GetFloat("_Metallic"), 0.25f) << "a copy of the template";
        // The alpha is the default transparentValue, which this test leaves alone.
        EXPECT_EQ(twin->color(), Engine::Color(1, 1, 1, 0.3f));
        EXPECT_EQ(twin->mainTexture(), part.material->mainTexture());
        EXPECT_NE(twin, templateMaterial);
    }
    // Swapping goes both ways over the same list, so the own materials have to survive the time
    // spent see-through.
    p.character->SetCharacterTransparent(true);
    for (const auto& part : p.character->dressedParts)
        EXPECT_EQ(part.renderer->material(), part.transparentMaterial);
    p.character->SetCharacterTransparent(false);
    for (const auto& part : p.character->dressedParts)
        EXPECT_EQ(part.renderer->material(), part.material);
}

// The texture stays and no part is recorded, so a later call for transparency has nothing to swap
// on such a figure.
TEST_F(CharacterTest, AFixedFigureKeepsItsOwnLook) {
    p.character->customizableCharacter = false;
    const auto before = TextureOf(Character::kBody);
    p.character->SetSkin(VisualsTesting::Player(2, false));
    EXPECT_EQ(TextureOf(Character::kBody), before);
    EXPECT_TRUE(p.character->dressedParts.empty());
}

// The same figure is set up as an opponent and then as the local player, so every switch is seen
// in both positions and nothing from the first set-up may linger.
TEST_F(CharacterTest, InitCharacterSetsUpOpponentsAndThePlayer) {
    p.character->InitCharacter(true, VisualsTesting::Player(3, false, "Zed"));
    EXPECT_TRUE(p.label->gameObject()->activeSelf());
    EXPECT_EQ(p.label->text, "Zed");
    EXPECT_FALSE(p.root->transform()->Find("SpareFigure")->gameObject()->activeSelf());
    EXPECT_TRUE(p.figure->activeSelf());
    EXPECT_TRUE(p.animator->enabled());
    EXPECT_FALSE(p.anim->enabled());
    EXPECT_EQ(p.character->attachedCharacter.animator.Get(), p.animator) << "found in the figure";

    p.character->InitCharacter(false, VisualsTesting::Player(0, true, "Me"));
    EXPECT_FALSE(p.label->gameObject()->activeSelf());
    EXPECT_FALSE(p.animator->enabled());
    EXPECT_TRUE(p.anim->enabled());
    // The idle clip puts the probe at 10, far from the throw clip's 0.2 to 0.8, so the two poses
    // cannot be mistaken for each other.
    EXPECT_FLOAT_EQ(p.probe->localPosition().x, 10) << "the idle pose at its start";
}

// Travel of 0 is the middle of the range and gives 0.5; 50 pixels is 0.05, three quarters of the
// way, and gives 0.2 + 0.6 * 0.75 = 0.65. Travel of -300 and 600 lies outside the range and is
// clamped to the ends.
TEST_F(CharacterTest, TheWindUpFollowsTheFingerWithTheBallInHand) {
    // Screen height 1000; the finger's travel -0.1..0.1 runs the throw from 0.2 to 0.8.
    struct Case {
        float dy;
        float time;
    };
    for (const Case c : {Case{-300, 0.2f}, Case{-100, 0.2f}, Case{0, 0.5f}, Case{50, 0.65f},
                         Case{100, 0.8f}, Case{600, 0.8f}}) {
        SCOPED_TRACE(c.dy);
        p.character->UpdateAnimation({200, 400 + c.dy}, {200, 400});
        EXPECT_NEAR(p.probe->localPosition().x, c.time, 1e-5f);
        EXPECT_EQ(p.ball->transform()->parent(), p.hand);
        EXPECT_EQ(p.ball->transform()->position(), p.hand->position() - Vector3(0, 0.5f, 0));
        EXPECT_FALSE(p.anim->isPlaying()) << "one posed frame, not a playing clip";
    }
    EXPECT_TRUE(Logged("UpdateAnimation"));
    // The hand moves while it still holds the ball, so the release must leave the ball half a unit
    // below the new hand position, at height 1.5, and not at its old place.
    p.hand->SetPosition({1, 2, 3});
    p.character->ResetAnimation();
    EXPECT_TRUE(Logged("ResetAnimation"));
    EXPECT_FLOAT_EQ(p.probe->localPosition().x, 10);
    EXPECT_EQ(p.ball->transform()->parent(), p.root->transform());
    EXPECT_EQ(p.ball->transform()->position(), Vector3(1, 1.5f, 3)) << "where the hand left it";
}

// Parenting and releasing both keep the world position. Only the hand's own move shifts the ball,
// from which its height becomes 3 - 0.5 = 2.5, and letting go does not change it.
TEST_F(CharacterTest, TheBallGoesToTheHandAndBackKeepingItsPlace) {
    p.character->AttachBallToHand(true);
    EXPECT_TRUE(Logged("Animation isAttached: True"));
    EXPECT_EQ(p.ball->transform()->parent(), p.hand);
    p.hand->SetPosition({2, 3, 4});
    EXPECT_EQ(p.ball->transform()->position(), Vector3(2, 2.5f, 4)) << "it moves with the hand";
    p.character->AttachBallToHand(false);
    EXPECT_TRUE(Logged("Animation isAttached: False"));
    EXPECT_EQ(p.ball->transform()->parent(), p.root->transform());
    EXPECT_EQ(p.ball->transform()->position(), Vector3(2, 2.5f, 4));
}

TEST_F(CharacterTest, TheFigureStandsBesideTheBallAlongItsRightAxis) {
    // The ball starts 0.75 to the right of the figure, so with the ball at x 8 the figure belongs
    // at 7.25.
    EXPECT_EQ(p.character->relativePositionToBall, Vector3(0.75f, 0, 0));
    p.ball->transform()->SetPosition({8, 0.5f, 3});
    // The figure is turned beforehand so that the identity rotation checked below can only come
    // from ShowCharacter.
    p.figure->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    p.character->ShowCharacter(true);
    EXPECT_EQ(p.figure->transform()->position(), Vector3(7.25f, 0.5f, 3));
    EXPECT_EQ(p.figure->transform()->rotation(), Quaternion::identity());
    EXPECT_TRUE(p.figure->activeSelf());

    // Turned a quarter to the right, the ball's right axis points back: only its x and z count.
    p.ball->transform()->SetRotation(Quaternion::Euler(30, 90, 0));
    // Hiding still repositions the figure, so the place is checked after this call too. The
    // comparison allows a small distance because the rotated axis carries rounding error.
    p.character->ShowCharacter(false);
    const Vector3 right = p.ball->transform()->right();
    const Vector3 expected = Vector3(8, 0.5f, 3) - Vector3(right.x, 0, right.z) * 0.75f;
    EXPECT_LT(Vector3::Distance(p.figure->transform()->position(), expected), 1e-5f);
    EXPECT_FALSE(p.figure->activeSelf());
}

// Winner and loser calls run on one figure in that order, since the loser trigger has to be seen
// unset after all the winning calls.
TEST_F(CharacterTest, EndOfRoundWinnersDanceAndLosersSulk) {
    p.character->InitCharacter(false, VisualsTesting::Player(0, true, "Me"));
    p.character->PlayAnimation(true, "isThrowing");
    EXPECT_TRUE(p.animator->GetBool("isThrowing"));
    Engine::GameObject* place = VisualsTesting::Child("Podium", nullptr, {1, 2, 70});
    place->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // Figure and label are put in the opposite of the expected state, so the checks below fail if
    // the method leaves them untouched.
    p.figure->SetActive(false);
    p.label->gameObject()->SetActive(true);

    // A set gathers the indices over twenty fixed seeds: both dances must turn up, and 3 must not.
    std::set<int> dances;
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        p.character->PlayEndRoundAnimation(true, place->transform());
        dances.insert(p.animator->GetInteger("DanceIndex"));
    }
    EXPECT_EQ(dances, (std::set<int>{1, 2}));
    EXPECT_EQ(p.figure->transform()->position(), Vector3(1, 2, 70));
    EXPECT_EQ(p.figure->transform()->rotation(), place->transform()->rotation());
    EXPECT_TRUE(p.figure->activeSelf());
    EXPECT_FALSE(p.anim->enabled());
    EXPECT_TRUE(p.animator->enabled());
    EXPECT_FALSE(p.animator->GetBool("isThrowing"));
    EXPECT_FALSE(p.label->gameObject()->activeSelf());
    EXPECT_FALSE(p.animator->IsTriggerSet("isLoser"));

    // With no target the figure stays at the place given by the earlier calls.
    p.character->PlayEndRoundAnimation(false, nullptr);
    EXPECT_TRUE(p.animator->IsTriggerSet("isLoser"));
    EXPECT_EQ(p.figure->transform()->position(), Vector3(1, 2, 70)) << "no place: it stays";
}

// Each call would otherwise move the ball to the hand, or move and hide the figure. The parent,
// position and active flag must all be as they were before.
TEST_F(CharacterTest, ADisabledBowlerLeavesTheBallAndTheFigureAlone) {
    p.character->SetEnabled(false);
    const Vector3 figureAt = p.figure->transform()->position();
    p.character->AttachBallToHand(true);
    p.character->UpdateAnimation({0, 500}, {0, 400});
    p.character->ShowCharacter(false);
    EXPECT_EQ(p.ball->transform()->parent(), p.root->transform());
    EXPECT_EQ(p.figure->transform()->position(), figureAt);
    EXPECT_TRUE(p.figure->activeSelf());
}

}  // namespace
