/*
 * Checks BallVisuals on a complete participant built by the test support, mostly through its
 * public calls and the ball's events. The fixture registers small effect templates, sets up a main
 * camera and replaces texture loading with a recorder. Tests then apply items or ball types and
 * read back models, colliders, emission rates and the field of view. Where destruction, tweens or
 * physics are involved, the world has to be stepped before the result can be seen. The last test
 * covers EffectManager on its own.
 */
#include "game/match/ball/visuals/BallVisuals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/ball/visuals/EffectManager.h"
#include "game/match/ball/visuals/VisualsTestSupport.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/BallItem.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;
using VisualsTesting::Participant;

constexpr const char* kTrail = "TestTrail";
constexpr const char* kSparks = "TestSparks";
constexpr const char* kOtherSparks = "TestOtherSparks";

// A trail object and a particle object with one child system, rates 40 and 10 (or 60 / 20).
void RegisterEffects() {
    Engine::Templates::Register(kTrail, [] {
        GameObject* go = GameObject::Create(kTrail);
        // An offset other than zero lets a test see that instantiating under the follow object
        // keeps the authored local position.
        go->transform()->SetLocalPosition({0, 0.2f, 0});
        go->AddComponent<Engine::TrailRenderer>();
        return go;
    });
    for (const auto& [name, rate] : {std::pair{kSparks, 40.0f}, std::pair{kOtherSparks, 60.0f}}) {
        // The factory runs later, when an item is applied, so it captures its own copies instead
        // of the loop's bindings.
        const std::string n = name;
        const float r = rate;
        Engine::Templates::Register(n, [n, r] {
            GameObject* go = GameObject::Create(n);
            go->transform()->SetLocalEulerAngles({0, 0, 30});
            auto* ps = go->AddComponent<ParticleSystem>();
            // Kept from starting by itself, so that isPlaying in a test reflects a call made by
            // the code under test.
            ps->main.playOnAwake = false;
            ps->emission.rateOverTime = r;
            GameObject* child = GameObject::Create("Dust");
            child->transform()->SetParent(go->transform(), false);
            auto* dust = child->AddComponent<ParticleSystem>();
            dust->main.playOnAwake = false;
            // A quarter of the parent's rate: 40 gives 10 and 60 gives 15.
            dust->emission.rateOverTime = r / 4;
            return go;
        });
    }
}

std::shared_ptr<BallItem> Item(TextureType type, const std::string& particles = kSparks) {
    auto item = std::make_shared<BallItem>();
    // The name carries the enum's number, so Flat asks for ball_0 and Sphere for ball_1, and a
    // test can tell which item a texture came from.
    item->texture = "ball_" + std::to_string(static_cast<int>(type));
    item->textureType = type;
    item->trail = kTrail;
    item->throwParticules = particles;
    return item;
}

// Shared set-up for the tests below; asked keeps the requested texture names in order, which also
// reveals how many loads took place.
class BallVisualsTest : public ShellTesting::ShellTest {
protected:
    BallVisualsTest() {
        RegisterEffects();
        {
            Engine::World::BuildScope scope;
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            camera = cam->AddComponent<Engine::Camera>();
        }
        p = VisualsTesting::BuildParticipant();
        // Hands back a blank texture bearing the requested name, so no resource files are needed
        // and the name can be read from the material.
        p.visuals->textureSource = [this](const std::string& name) {
            asked.push_back(name);
            auto texture = std::make_shared<Engine::Texture2D>(1, 1);
            texture->name = name;
            return texture;
        };
    }
    // The template registry is global, so it is emptied to keep these effects out of other tests.
    ~BallVisualsTest() override { Engine::Templates::Clear(); }

    bool Shown(int model) const { return p.models[model]->activeSelf(); }
    bool CollidersOn(const std::string& set) const {
        // Dereferences the lookup directly, so the set must be one that the participant really
        // has.
        return p.ball->transform()->Find("Colliders/" + set)->gameObject()->activeSelf();
    }
    // Reads the hierarchy rather than the component's lists, so leftovers of an earlier item would
    // show up here. The parent system comes before its child.
    std::vector<ParticleSystem*> Systems() const {
        return p.visuals->ballFollowEffects->GetComponentsInChildren<ParticleSystem>(true);
    }

    Participant p;
    Engine::Camera* camera = nullptr;
    std::vector<std::string> asked;
};

TEST_F(BallVisualsTest, TheItemsTextureTypePicksTheModelAndTheTextureGoesOnBoth) {
    p.visuals->SetBallType(BallType::Ball);
    // SetBallType has just chosen model 0, so this shows the item's type overriding that choice.
    p.visuals->UpdateBall(Item(TextureType::Sphere));
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(p.visuals->GetBallModel(), p.models[1]);
    for (int model : {0, 1})
        EXPECT_EQ(
            p.models[model]->GetComponent<Engine::Renderer>()->material()->mainTexture()->name,
            "ball_1");
    p.visuals->UpdateBall(Item(TextureType::Flat));
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(p.visuals->GetBallModel(), p.models[0]);
    // One load per update, although the texture goes on two models.
    EXPECT_EQ(asked, (std::vector<std::string>{"ball_1", "ball_0"}));
}

TEST_F(BallVisualsTest, ANewItemReplacesTheEffectsAndRecordsTheirRates) {
    p.visuals->UpdateBall(Item(TextureType::Sphere));
    ASSERT_EQ(p.visuals->throwTrails.size(), 1u);
    ASSERT_EQ(p.visuals->throwParticles.size(), 1u);
    Engine::TrailRenderer* trail = p.visuals->throwTrails[0].Get();
    EXPECT_EQ(trail->transform()->parent(), p.visuals->ballFollowEffects->transform());
    EXPECT_EQ(trail->transform()->localPosition(), Vector3(0, 0.2f, 0)) << "as authored";
    EXPECT_NEAR(p.visuals->throwParticles[0]->transform()->localEulerAngles().z, 30, 1e-4f);
    ASSERT_EQ(p.visuals->particlesEmissionRate.size(), 2u) << "the child system too";
    // The root's rate comes first and the child's second, the order in which the systems are
    // found.
    EXPECT_EQ(p.visuals->particlesEmissionRate[0].second, 40);
    EXPECT_EQ(p.visuals->particlesEmissionRate[1].second, 10);

    // The references are copied because UpdateBall empties the lists; a copy turns false once its
    // object is destroyed.
    const auto firstParticles = p.visuals->throwParticles[0];
    const auto firstTrail = p.visuals->throwTrails[0];
    p.visuals->UpdateBall(Item(TextureType::Sphere, kOtherSparks));
    world.Step();  // destruction is deferred to the frame's end
    EXPECT_FALSE(firstTrail);
    EXPECT_FALSE(firstParticles);
    // Four would mean that the first item's two systems had survived.
    EXPECT_EQ(Systems().size(), 2u) << "only the new item's";
    EXPECT_EQ(p.visuals->particlesEmissionRate[0].second, 60);
}

TEST_F(BallVisualsTest, OnOtherBallTypesTheItemChangesNothing) {
    p.visuals->UpdateBall(Item(TextureType::Sphere));
    const auto trail = p.visuals->throwTrails[0];
    // Character is last in the list, since its figure swap changes what GetBallModel returns; the
    // model is therefore read after each SetBallType and compared with itself.
    for (BallType type : {BallType::Puck, BallType::AmericanFootball, BallType::Character}) {
        SCOPED_TRACE(Engine::EnumToString(type));
        p.visuals->SetBallType(type);
        const Engine::GameObject* model = p.visuals->GetBallModel();
        p.visuals->UpdateBall(Item(TextureType::Flat, kOtherSparks));
        EXPECT_EQ(p.visuals->GetBallModel(), model);
        EXPECT_EQ(p.visuals->throwTrails[0], trail) << "the last Ball map's trail stays";
        // Still the first item's 40; applying the other one would have recorded 60.
        EXPECT_EQ(p.visuals->particlesEmissionRate[0].second, 40);
    }
    // The single request is from the first UpdateBall: the type check returns before any texture
    // is loaded.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(BallVisualsTest, EachBallTypeShowsItsModelAndSwitchesItsColliders) {
    struct Case {
        BallType type;
        int model;
        const char* colliders;
    };
    // Ball comes last so that the undefined value below is tried with model 0 showing, which must
    // then remain.
    for (const Case c :
         {Case{BallType::Puck, 2, "Puck"}, Case{BallType::AmericanFootball, 3, "AmericanFootball"},
          Case{BallType::Ball, 0, "Ball"}}) {
        SCOPED_TRACE(c.colliders);
        p.visuals->SetBallType(c.type);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), i == c.model) << "model " << i;
        for (const char* set : {"Ball", "Puck", "AmericanFootball"})
            EXPECT_EQ(CollidersOn(set), std::string(set) == c.colliders) << set;
        EXPECT_EQ(p.visuals->GetBallModel(), p.models[c.model]);
        EXPECT_EQ(p.visuals->ballType, c.type);
    }
    p.visuals->SetBallType(static_cast<BallType>(7));
    EXPECT_EQ(static_cast<int>(p.visuals->ballType), 7) << "stored, nothing else";
    EXPECT_TRUE(Shown(0));
}

TEST_F(BallVisualsTest, OnCharacterMapsTheFigureIsThrownAndComesBackAfterwards) {
    p.character->InitCharacter(false, VisualsTesting::Player(0, true));
    // Read after InitCharacter and before the throw, so it is the very position that
    // ThrowCharacter saves.
    const Vector3 figureAt = p.figure->transform()->localPosition();
    p.visuals->SetBallType(BallType::Character);
    EXPECT_EQ(p.visuals->GetBallModel(), p.figure);
    EXPECT_EQ(p.figure->transform()->parent(), p.ball->transform()) << "under model 2's parent";
    EXPECT_FALSE(p.anim->enabled());
    EXPECT_FALSE(p.character->enabled());
    // The ball models stand in for the figure: same parent, same local position, and the enlarged
    // character scale.
    for (int model : {0, 1}) {
        EXPECT_EQ(p.models[model]->transform()->parent(), p.root->transform());
        EXPECT_EQ(p.models[model]->transform()->localPosition(), figureAt);
        EXPECT_EQ(p.models[model]->transform()->localScale(), Vector3(50, 50, 50));
    }
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(CollidersOn("Ball"));
    EXPECT_FALSE(CollidersOn("Puck"));
    p.visuals->SetBallType(BallType::Character);  // a second Character map changes nothing
    // Had the second call run the exchange again, the saved parent would now be the ball and the
    // restore below would fail.
    EXPECT_EQ(p.figure->transform()->parent(), p.ball->transform());

    p.visuals->SetBallType(BallType::Ball);
    EXPECT_EQ(p.root->transform()->GetChild(1)->gameObject(), p.figure) << "the second child again";
    EXPECT_EQ(p.figure->transform()->localPosition(), figureAt);
    for (int model : {0, 1}) {
        EXPECT_EQ(p.models[model]->transform()->parent(), p.ball->transform());
        EXPECT_EQ(p.models[model]->transform()->localScale(), Vector3::one());
    }
    // Both were enabled before the throw, so the restore has to enable them again.
    EXPECT_TRUE(p.anim->enabled());
    EXPECT_TRUE(p.character->enabled());
    EXPECT_EQ(p.visuals->GetBallModel(), p.models[0]);
}

TEST_F(BallVisualsTest, TravelParticlesEmitByForwardSpeed) {
    p.visuals->UpdateBall(Item(TextureType::Sphere));
    p.body->SetIsKinematic(false);
    p.body->SetUseGravity(false);
    struct Case {
        float vz;
        float share;
    };
    // The values 20 and 40 sit on the limits and still get the lower share, since the comparison
    // is strict. The case of -50 shows that speed counts forwards only.
    for (const Case c :
         {Case{10, 0}, Case{20, 0}, Case{30, 0.5f}, Case{40, 0.5f}, Case{41, 1}, Case{-50, 0}}) {
        SCOPED_TRACE(c.vz);
        // The sideways 3 is constant and must not affect the share, not even at a forward speed of
        // 20.
        p.body->SetVelocity({3, 0, c.vz});
        p.visuals->UpdateEffects();
        // Each pass is computed from the authored 40, so the cases do not build on one another's
        // result.
        EXPECT_FLOAT_EQ(p.visuals->throwParticles[0]->emission.rateOverTime.constant, 40 * c.share);
        EXPECT_FLOAT_EQ(Systems()[1]->emission.rateOverTime.constant, 10 * c.share);
    }
    p.ball->transform()->SetPosition({2, 0.5f, 30});
    p.body->SetVelocity({0, 0, 45});
    p.visuals->UpdateEffects();
    const Engine::Transform* follow = p.visuals->ballFollowEffects->transform();
    EXPECT_EQ(follow->position(), Vector3(2, 0.5f, 30));
    // The velocity points straight along z, so the follow object must face that way; the small
    // tolerance allows for rounding in the rotation.
    EXPECT_LT(Vector3::Distance(follow->forward(), Vector3::forward()), 1e-5f);
}

TEST_F(BallVisualsTest, TheLocalThrowWidensTheViewAndPlaysTheEffectsUntilTheReset) {
    ParticleSystem* speed = nullptr;
    {
        Engine::World::BuildScope scope;
        auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        speed = effects->gameObject()->AddComponent<ParticleSystem>();
        speed->main.playOnAwake = false;
        effects->speedEffectParticle = speed;
    }
    p.visuals->UpdateBall(Item(TextureType::Sphere));
    // Switches the new trail off first, so that finding it enabled after the throw proves the
    // event handler did it.
    p.visuals->SetTravelEffects(false, false);
    p.visuals->Init(VisualsTesting::Player(0, true), p.events);
    // Called twice on purpose, as a second Init must not list the speed effect again.
    p.visuals->Init(VisualsTesting::Player(0, true), p.events);
    ASSERT_EQ(p.visuals->staticParticles.size(), 1u) << "added once";
    EXPECT_EQ(p.visuals->staticParticles[0].Get(), speed);

    p.events->onBallThrow.Invoke();
    EXPECT_TRUE(p.visuals->throwTrails[0]->enabled());
    EXPECT_TRUE(p.visuals->throwParticles[0]->isPlaying());
    EXPECT_TRUE(speed->isPlaying());
    // The widening takes 0.5 seconds, so after 0.25 the view lies between 60 and 85. The two
    // further steps bring the total to 0.75, past the end, where it rests at 85.
    world.Step(1, 0.25f);
    EXPECT_GT(camera->fieldOfView, 60);
    EXPECT_LT(camera->fieldOfView, 85);
    world.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 85);

    // Scaled away from one so that the reset has something visible to undo.
    p.visuals->ballFollowEffects->transform()->GetChild(0)->SetLocalScale({2, 2, 2});
    p.events->onReset.Invoke();
    // No step runs between the reset and this check, so an eased return would fail it.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "at once";
    EXPECT_FALSE(p.visuals->throwTrails[0]->enabled());
    EXPECT_FALSE(p.visuals->throwParticles[0]->isPlaying());
    EXPECT_FALSE(speed->isPlaying());
    EXPECT_EQ(p.visuals->ballFollowEffects->transform()->GetChild(0)->localScale(), Vector3::one());
}

TEST_F(BallVisualsTest, AnOpponentsThrowLeavesTheViewAlone) {
    p.visuals->Init(VisualsTesting::Player(5, false), p.events);
    EXPECT_TRUE(p.visuals->staticParticles.empty());
    p.events->onBallThrow.Invoke();
    // Three steps of 0.25 seconds outlast the 0.5 second tween, so a started one would be visible
    // by now.
    world.Step(3, 0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    // Called directly because the throw event has no handler for an opponent; this reaches the
    // IsLocal check inside UpdateFOV itself.
    p.visuals->UpdateFOV();
    world.Step(3, 0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(BallVisualsTest, TheBallLandingOnTheFloorKicksUpDust) {
    Engine::RegisterPhysicsHooks();
    ParticleSystem* dust = nullptr;
    {
        Engine::World::BuildScope scope;
        GameObject* floor = GameObject::Create("Floor");
        // Alley is one of the two tags that count as floor; an untagged box would raise no dust.
        floor->tag = "Alley";
        // With a height of 1 and its centre at -0.5, the box has its top at y = 0, and the ball
        // starts at 3 above it.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        dust = VisualsTesting::Child("Dust", p.visuals->landingParticles->transform())
                   ->AddComponent<ParticleSystem>();
        dust->main.playOnAwake = false;
    }
    p.ball->transform()->SetPosition({1, 3, 2});
    p.body->SetIsKinematic(false);
    // Also keeps the ball well above the 0.01 below which a contact is ignored.
    p.body->SetVelocity({0, 0, 3});  // released rolling
    ASSERT_TRUE(world.StepUntil([&] { return dust->isPlaying(); }, 200));
    const Vector3 at = p.visuals->landingParticles->transform()->position();
    EXPECT_NEAR(at.x, 1, 0.05f);
    // The landing object stays at the contact point while the ball may roll on before the check,
    // hence the wider tolerance along z.
    EXPECT_NEAR(at.z, p.ball->transform()->position().z, 0.2f);
    // The 0.45 is kLandingDrop, the distance the dust is placed below the ball's position.
    EXPECT_NEAR(at.y, p.ball->transform()->position().y - 0.45f, 0.1f);
}

TEST_F(BallVisualsTest, TheEffectManagerPlaysTheEndOfRoundParticles) {
    Engine::World::BuildScope scope;
    auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    std::vector<ParticleSystem*> confetti;
    for (int i = 0; i < 3; ++i) {
        auto* ps =
            VisualsTesting::Child("Confetti", effects->transform())->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        // All three go into the list, so playing just the first would fail the loop below.
        effects->endRoundParticles.emplace_back(ps);
        confetti.push_back(ps);
    }
    effects->PlayEndRoundParticles();
    for (ParticleSystem* ps : confetti) EXPECT_TRUE(ps->isPlaying());
    // No speed effect was assigned, so the getter gives null; BallVisuals::Init checks for that
    // and then adds nothing to staticParticles.
    EXPECT_EQ(effects->GetSpeedEffect(), nullptr);
}

}  // namespace
