/*
 * Builds participants, camera shots and scene effects through the same registration and build
 * calls the game content offers, then checks the resulting objects. The fixture registers the
 * templates and the decorator, and its Participant helper makes a bowler with a ball that is
 * already bound to a player. Tests that need a bowler start from that helper, while the camera and
 * effects tests put a bare camera object into the scene. Numbers such as lane positions and
 * viewport margins are in world units and in fractions of the screen.
 */
#include "content/visuals/VisualsContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ball/BallContent.h"
#include "content/visuals/BowlerModel.h"
#include "content/visuals/VisualTextures.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Label.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/visuals/BallVisuals.h"
#include "game/match/ball/visuals/Character.h"
#include "game/match/ball/visuals/EffectManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/SkinManager.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

class VisualsContentTest : public ShellTesting::ShellTest {
protected:
    // Effect templates have to be registered before a participant is built, so they come first.
    // The portrait screen size matters to the throw test, whose finger positions use x 540, half
    // of the 1080 width.
    VisualsContentTest() {
        Content::Visuals::RegisterVisualsContent();
        Content::Ball::SetParticipantDecorator(Content::Visuals::DecorateParticipant);
        Content::Ball::RegisterBallContent();
        Engine::Screen::SetSize(1080, 1920);
    }
    // The decorator and the template registry are reached through free and static functions, so
    // they outlive the fixture. Both are reset here, or the next fixture would start with this
    // one's content.
    ~VisualsContentTest() override {
        Content::Ball::SetParticipantDecorator(nullptr);
        Engine::Templates::Clear();
    }

    // The participant the roster makes, bound to a participant as InitPlayer binds it.
    ::Ball* Participant(int id, bool local) {
        // The template yields the participant's root, while the Ball component is looked for below
        // it; tests that need the root go back through the ball's parent.
        GameObject* root = Engine::Templates::Instantiate(Content::Ball::kParticipantTemplate);
        auto* ball = root->GetComponentInChildren<::Ball>(true);
        auto player = std::make_shared<OnlinePlayer>();
        player->id = id;
        player->isLocalPlayer = local;
        player->playerName = "Player" + std::to_string(id);
        ball->InitPlayer(player);
        return ball;
    }

    // Counts distinct red, green and blue triples over four-byte pixels. Alpha is left out, so two
    // pixels that differ in alpha alone count once. The bound i + 3 < size keeps the last read
    // inside the data: with 8 bytes, i takes 0 and 4, and an empty texture gives 0.
    static int Colours(const Engine::Texture2D& texture) {
        std::set<std::vector<uint8_t>> seen;
        const auto& raw = texture.rawData();
        for (size_t i = 0; i + 3 < raw.size(); i += 4)
            seen.insert({raw[i], raw[i + 1], raw[i + 2]});
        return static_cast<int>(seen.size());
    }
};

TEST_F(VisualsContentTest, EveryCatalogueBallHasItsTextureTrailAndParticles) {
    const auto assets = EconomyAssets::Default();
    // With an empty catalogue the loop below would check nothing and still pass.
    ASSERT_FALSE(assets->balls.empty());
    for (const auto& item : assets->balls) {
        SCOPED_TRACE(item->name);
        const auto texture = Content::Visuals::ItemTexture(item->texture);
        ASSERT_NE(texture, nullptr);
        EXPECT_GT(Colours(*texture), 1) << "a design, not a flat colour";
        ASSERT_TRUE(Engine::Templates::Has(item->trail));
        ASSERT_TRUE(Engine::Templates::Has(item->throwParticules));
        GameObject* trail = Engine::Templates::Instantiate(item->trail);
        auto* renderer = trail->GetComponentInChildren<Engine::TrailRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->enabled()) << "off until the throw";
        GameObject* particles = Engine::Templates::Instantiate(item->throwParticules);
        const auto systems = particles->GetComponentsInChildren<Engine::ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        // Both conditions matter: a system that plays on awake would start as soon as it is
        // instantiated, and one with a rate of zero would emit nothing over time once it was
        // played.
        for (const auto* ps : systems) {
            EXPECT_FALSE(ps->main.playOnAwake);
            EXPECT_GT(ps->emission.rateOverTime.constant, 0);
        }
        // Destroyed inside the loop so that instances from one catalogue entry are gone before the
        // next entry is built.
        Engine::DestroyImmediate(trail);
        Engine::DestroyImmediate(particles);
    }
    for (const auto& gear : assets->gear)
        EXPECT_GT(Colours(*Content::Visuals::ItemTexture(gear->texture)), 1) << gear->name;
}

// Follows the paths and names by which the visuals reach their objects, so renaming or moving a
// part in the builder fails here instead of during a match.
TEST_F(VisualsContentTest, TheDecoratedParticipantHasEverythingTheVisualsLookUp) {
    ::Ball* ball = Participant(0, true);
    Transform* root = ball->transform()->parent();
    auto* character = ball->GetComponent<Character>();
    auto* visuals = ball->GetComponent<BallVisuals>();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(visuals, nullptr);
    GameObject* figure = character->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(root->GetChild(1)->gameObject(), figure) << "the root's second child";
    EXPECT_EQ(character->relativePositionToBall, Vector3(Content::Visuals::kBesideBall, 0, 0));
    // Finding the part is not enough: without a renderer, or with a mesh of no vertices, the
    // lookup would succeed and nothing would be drawn.
    for (const char* part : {Character::kBody, Character::kMaleHair, Character::kFemaleHair,
                             Character::kShirt, Character::kBodySuit, Character::kShoes,
                             Character::kHands, Character::kGloves, Character::kFingerTips}) {
        Transform* at = figure->transform()->Find(part);
        ASSERT_NE(at, nullptr) << part;
        EXPECT_NE(at->gameObject()->GetComponent<Engine::Renderer>(), nullptr) << part;
        auto* filter = at->gameObject()->GetComponent<Engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_GT(filter->sharedMesh->vertexCount(), 0) << part;
    }
    const CharacterAttachment& used = character->attachedCharacter;
    ASSERT_TRUE(used.hand && used.anim && used.animator);
    EXPECT_EQ(figure->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Animation>(),
              used.anim.Get())
        << "the figure's first child holds the clip player";
    EXPECT_NE(used.anim->GetClip("ThrowModified"), nullptr);
    EXPECT_NE(used.anim->GetClip("IdleModified"), nullptr);
    // These are the state names the opponent's animator test below expects to reach.
    for (const char* state : {"Idle", "Throw", "Dance1", "Dance2", "Lose"})
        EXPECT_TRUE(used.animator->HasState(state)) << state;

    ASSERT_EQ(visuals->ballModels.size(), 4u);
    for (const auto& model : visuals->ballModels) {
        ASSERT_TRUE(model);
        // As direct children of the ball object the models move with it, whichever one is shown.
        EXPECT_EQ(model->transform()->parent(), ball->transform());
    }
    for (const char* set : {"Colliders/Ball", "Colliders/Puck", "Colliders/AmericanFootball"})
        EXPECT_NE(ball->transform()->Find(set), nullptr) << set;
    EXPECT_TRUE(visuals->ballFollowEffects);
    EXPECT_FALSE(
        visuals->landingParticles->GetComponentsInChildren<Engine::ParticleSystem>(true).empty());
    // Catches errors logged while the participant was built and bound, even when the objects
    // themselves came out as expected.
    EXPECT_EQ(log->errors, std::vector<std::string>{});
}

TEST_F(VisualsContentTest, BowlersWearTheirLooksGlovedOrNot) {
    // The scene's skin service holds the nine looks: gloves on every third, both genders.
    auto* skins = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    // Gender follows id % 2 and gloves follow id % 3, so the four combinations all occur: 0 is a
    // bare-handed man, 1 a bare-handed woman, 2 a gloved man and 5 a gloved woman. The ids also
    // run past the 4 skin tones and 5 hair colours, so the texture functions are asked for numbers
    // beyond those counts.
    for (int id = 0; id < 9; ++id) {
        SkinPlayer look;
        look.id = id;
        look.isMale = id % 2 == 0;
        look.bodyTexture = Content::Visuals::SkinTexture(id);
        look.hairTexture = Content::Visuals::HairTexture(id);
        look.shirtTexture = Content::Visuals::ItemTexture("Items/Textures/shirt_polo_shirt");
        look.shoesTexture = Content::Visuals::ItemTexture("Items/Textures/shoes_sneakers");
        if (id % 3 == 2)
            look.glovesTexture = Content::Visuals::ItemTexture("Items/Textures/gloves_grip_gloves");
        skins->skinPlayers.push_back(look);
    }
    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        ::Ball* ball = Participant(id, id == 0);
        const SkinPlayer look = skins->GetSkinInfo(id);
        // Stops the test early if the lookup by id does not lead to the record stored above; the
        // comparisons after it would then mean little.
        ASSERT_EQ(Content::Visuals::SkinLook(id).bodyTexture, look.bodyTexture);
        GameObject* figure = ball->GetComponent<Character>()->Figure();
        // Reads the part's own switch, not whether its parents are active, so the result depends
        // on how the bowler was dressed alone.
        const auto shown = [&](const char* part) {
            return figure->transform()->Find(part)->gameObject()->activeSelf();
        };
        const auto texture = [&](const char* part) {
            return figure->transform()
                ->Find(part)
                ->gameObject()
                ->GetComponent<Engine::Renderer>()
                ->material()
                ->mainTexture();
        };
        EXPECT_EQ(texture(Character::kBody), look.bodyTexture);
        EXPECT_EQ(texture(Character::kShirt), look.shirtTexture);
        // Gloves and bare hands exclude each other: exactly one of the two is shown, chosen by
        // whether the look has a glove texture. The two hair parts are paired in the same way by
        // gender.
        EXPECT_EQ(shown(Character::kGloves), look.glovesTexture != nullptr);
        EXPECT_EQ(shown(Character::kHands), look.glovesTexture == nullptr);
        EXPECT_EQ(shown(Character::kMaleHair), look.isMale);
        EXPECT_EQ(shown(Character::kFemaleHair), !look.isMale);
        // Only id 0 was made as the local player, and that bowler's name label is hidden.
        EXPECT_EQ(ball->GetComponent<Character>()->nameLabel->gameObject()->activeSelf(), id != 0);
    }
    // Without a record the bowler is dressed in nothing rather than left as it was built.
    EXPECT_EQ(Content::Visuals::SkinLook(12).bodyTexture, nullptr);
}

TEST_F(VisualsContentTest, TheThrowPoseSwingsTheBallFromBehindToInFront) {
    ::Ball* ball = Participant(0, true);
    auto* character = ball->GetComponent<Character>();
    Transform* hand = character->attachedCharacter.hand.Get();
    // Has to be read before the first pose is applied, because the check after ResetAnimation
    // compares against it.
    const float standing = hand->position().y;
    // Finger pulled down: the backswing; pushed up: the release in front of the body.
    character->UpdateAnimation({540, 700}, {540, 900});
    // The hand's position is copied after each pose, since the next UpdateAnimation moves the same
    // transform. The first argument is the finger now and the second where it started: 700 against
    // 900 is 200 down, 1200 against 900 is 300 up.
    const Vector3 back = hand->position();
    character->UpdateAnimation({540, 1200}, {540, 900});
    const Vector3 release = hand->position();
    EXPECT_LT(back.z, release.z - 1);
    EXPECT_GT(back.y, standing) << "the ball swung up behind";
    // The ball is still in the pose that gave `release`, so the two positions belong together.
    // This distance has to be taken before the animation is reset.
    EXPECT_NEAR(Vector3::Distance(ball->transform()->position(), release), 0.5f, 1e-4f)
        << "held in the hand";
    EXPECT_GT(ball->transform()->position().y, 0.5f) << "held above the lane";
    character->ResetAnimation();
    EXPECT_NEAR(hand->position().y, standing, 1e-4f);
}

TEST_F(VisualsContentTest, EveryBallTypeShowsItsModelOnTheRealBall) {
    ::Ball* ball = Participant(0, true);
    auto* visuals = ball->GetComponent<BallVisuals>();
    const auto& balls = EconomyAssets::Default()->balls;
    // Ball comes twice on purpose: the last round proves that the ball model returns after the
    // figure has been used as the model.
    for (BallType type : {BallType::Ball, BallType::Puck, BallType::AmericanFootball,
                          BallType::Character, BallType::Ball}) {
        SCOPED_TRACE(Engine::EnumToString(type));
        ball->SetBallType(type);
        // The same catalogue item serves each type, so a change of model can only come from
        // SetBallType.
        visuals->UpdateBall(balls.front());
        GameObject* model = visuals->GetBallModel();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->activeInHierarchy());
        // This type has no model of its own among the four under the ball; the bowler's figure
        // takes that role.
        if (type == BallType::Character) {
            EXPECT_EQ(model, ball->GetComponent<Character>()->Figure());
        }
    }
    EXPECT_EQ(log->errors, std::vector<std::string>{});
}

TEST_F(VisualsContentTest, TheOpponentsAnimatorThrowsAndCelebrates) {
    Engine::RegisterRenderHooks();
    ::Ball* ball = Participant(3, false);
    auto* character = ball->GetComponent<Character>();
    Engine::Animator* animator = character->attachedCharacter.animator.Get();
    ASSERT_TRUE(animator->enabled());
    // The state is read after two world steps here and after each later change, not straight after
    // the call that asks for it.
    world.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    character->PlayAnimation(true, "isThrowing");
    world.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Throw");
    character->PlayAnimation(false, "isThrowing");
    world.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    character->PlayEndRoundAnimation(false, nullptr);
    world.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Lose");
    // Follows the losing animation directly, so the animator must be able to leave Lose for a
    // dance without a call that returns it to Idle first.
    character->PlayEndRoundAnimation(true, nullptr);
    world.Step(2);
    const std::string dance = animator->currentStateName();
    // Either dance is a correct result for a winner, so the test must not insist on one of them.
    EXPECT_TRUE(dance == "Dance1" || dance == "Dance2") << dance;
}

// The shots, as a person would check them: from each, what should be on screen is.
TEST_F(VisualsContentTest, TheCameraShotsFrameWhatTheyAreFor) {
    // Camera and rig share one object, so moving the rig to a shot also moves the view that the
    // projections below are taken from.
    GameObject* cam = GameObject::Create("Main Camera");
    auto* view = cam->AddComponent<Engine::Camera>();
    auto* rig = cam->AddComponent<CameraMovement>();
    Content::Visuals::BuildCameraRig(rig);
    for (TargetPreset preset :
         {TargetPreset::Loading, TargetPreset::Idle, TargetPreset::IdleOpponent,
          TargetPreset::IdleZoomed, TargetPreset::AlleyEnd, TargetPreset::RoundEnd,
          TargetPreset::RoundEndLoser, TargetPreset::MainMenu, TargetPreset::InventoryMenu,
          TargetPreset::LargeAlleyEnd, TargetPreset::GameStartTransition,
          TargetPreset::CharacterCreation, TargetPreset::LootboxOpening}) {
        // An entry whose transform is unset counts as missing, because there would be no place to
        // move the camera to.
        const bool found = std::any_of(
            rig->cameraPositionMap.begin(), rig->cameraPositionMap.end(),
            [preset](const CameraPositionMap& m) { return m.preset == preset && m.transform; });
        EXPECT_TRUE(found) << Engine::EnumToString(preset);
    }
    EXPECT_FALSE(rig->travellingPresets.empty());
    EXPECT_FALSE(rig->podiumTravellingPresets.empty());
    EXPECT_FALSE(rig->ballFollowPositions.empty());

    // The duration of 0 puts the camera at the shot before the point is projected. Viewport x and
    // y run from 0 to 1 across the screen; z must be positive as well, since a point behind the
    // camera can also project into that range. The margin of 0.05 is 54 pixels of the 1080 width
    // and 96 of the 1920 height.
    const auto seen = [&](TargetPreset preset, Vector3 point) {
        rig->MoveToTarget(preset, 0);
        const Vector3 v = view->WorldToViewportPoint(point);
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
    };
    // The lane runs along z from the ball at 0 to the head pin at 70, and the bowler stands on the
    // negative x side of the ball.
    const Vector3 ballInHand{0, 0.5f, 0}, bowlerHead{-Content::Visuals::kBesideBall, 3, -0.6f},
        headPin{0, 1, 70};
    EXPECT_TRUE(seen(TargetPreset::Idle, ballInHand));
    EXPECT_TRUE(seen(TargetPreset::Idle, bowlerHead));
    EXPECT_TRUE(seen(TargetPreset::Idle, headPin));
    EXPECT_TRUE(seen(TargetPreset::AlleyEnd, headPin));
    EXPECT_TRUE(seen(TargetPreset::LargeAlleyEnd, headPin));
    EXPECT_TRUE(seen(TargetPreset::RoundEndLoser, {0, 1.5f, 66}));
    // The three podium places, heads and feet, from the podium shot and along every podium
    // move; the camera stays inside the first lane's kickbacks, which would hide them.
    const Vector3 places[] = {{0, 0.8f, 67},     {0, 3.2f, 67},    {-1.5f, 0.5f, 67},
                              {-1.5f, 2.9f, 67}, {1.5f, 0.3f, 67}, {1.5f, 2.7f, 67}};
    for (const Vector3& p : places)
        EXPECT_TRUE(seen(TargetPreset::RoundEnd, p)) << p.x << " " << p.y;
    // The moves are pairs of transforms and not presets, so the camera is placed directly instead
    // of through MoveToTarget. The margin is narrower than in `seen`, 0.02 against 0.05.
    const auto seenFrom = [&](const Transform* at, Vector3 point) {
        cam->transform()->SetPositionAndRotation(at->position(), at->rotation());
        const Vector3 v = view->WorldToViewportPoint(point);
        return v.z > 0 && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f;
    };
    for (const auto& move : rig->podiumTravellingPresets)
        for (const Transform* at : {move.start.Get(), move.end.Get()}) {
            EXPECT_LT(std::fabs(at->position().x), 3.5f) << at->name;
            for (const Vector3& p : places)
                EXPECT_TRUE(seenFrom(at, p)) << at->name << " " << p.x << " " << p.y;
        }
    // The waiting moves look at the lanes from above, not from between their walls.
    for (const auto& move : rig->travellingPresets)
        for (const Transform* at : {move.start.Get(), move.end.Get()})
            EXPECT_GE(at->position().y, 8) << at->name;
    // The last row of the rack spans a third of the width at the lane's end.
    rig->MoveToTarget(TargetPreset::AlleyEnd, 0);
    // Measures 4.2 units, from x -2.1 to 2.1, as a share of the screen's width. More than 0.33
    // means over 356 of 1080 pixels. The shot is set again just before, because the checks above
    // left the camera elsewhere.
    const float rackWidth = view->WorldToViewportPoint({2.1f, 0.9f, 74.2f}).x -
                            view->WorldToViewportPoint({-2.1f, 0.9f, 74.2f}).x;
    EXPECT_GT(rackWidth, 0.33f);
    // Following a rolling ball from every follow position keeps it in view.
    for (const auto& offset : rig->ballFollowPositions) {
        // A follow transform's position is an offset from the ball, so it is added to the ball's
        // place, while its rotation is used as it stands.
        const Vector3 rolling{0, 0.5f, 30};
        cam->transform()->SetPositionAndRotation(rolling + offset->position(), offset->rotation());
        const Vector3 v = view->WorldToViewportPoint(rolling);
        EXPECT_GT(v.z, 0);
        EXPECT_GT(v.y, 0.1f);
        EXPECT_LT(v.y, 0.6f) << "the ball low on the screen, the lane ahead above it";
        // Catching up, the camera passes over the bowler's head with room to spare.
        EXPECT_GE(offset->position().x, 0) << "not over the bowler, who stands to the left";
        // The bowler's head is taken as 3 units high. With the ball at y 0.5, the offset must be
        // at least 4.5 up to reach the 5 asked for here.
        EXPECT_GE(rolling.y + offset->position().y, 5.0f) << "two units over the head";
    }
}

TEST_F(VisualsContentTest, TheSceneEffectsStandWhereTheyPlay) {
    GameObject* cam = GameObject::Create("Main Camera");
    EffectManager* effects = Content::Visuals::BuildEffects(cam->transform(), {0, 1, 70});
    ASSERT_EQ(effects->endRoundParticles.size(), 3u);
    for (const auto& ps : effects->endRoundParticles) {
        // The podium centre passed in is at y 1, so the confetti has to start more than 4 units
        // over it.
        EXPECT_GT(ps->transform()->position().y, 5) << "above the podium";
        // A system that looped would go on after the round's end until something stopped it.
        EXPECT_FALSE(ps->main.loop);
    }
    ASSERT_NE(effects->GetSpeedEffect(), nullptr);
    // Parented to the camera, the effect keeps its place in front of the view as the camera moves.
    EXPECT_EQ(effects->GetSpeedEffect()->transform()->parent(), cam->transform());
    effects->PlayEndRoundParticles();
    for (const auto& ps : effects->endRoundParticles) EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
