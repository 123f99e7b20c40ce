/*
 * Checks particle systems, trails and lines by stepping a TestWorld and reading counts, positions
 * and states back. The fixture selects the null render backend and registers the render hooks
 * before each test. MakeSystem gives the particle tests a shared lifetime and cycle length, and
 * the times they advance by are chosen around those two numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        Render::UseNullBackend();
        RegisterRenderHooks();
    }
    // A system built the way content builds one: settings first, then Awake/OnEnable.
    ParticleSystem* MakeSystem(bool playOnAwake, float rate,
                               std::vector<ParticleSystem::Burst> bursts,
                               GameObject* parent = nullptr) {
        // Stays open until the return, so every setting below is in place first.
        World::BuildScope scope;
        GameObject* go = GameObject::Create("fx");
        if (parent) go->transform()->SetParent(parent->transform());
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        // A 1 s life in a 2 s cycle leaves a gap with no particles between bursts at the start of
        // each cycle, which the burst test relies on.
        ps->main.startLifetime = 1.0f;
        ps->main.duration = 2.0f;
        ps->emission.rateOverTime = rate;
        ps->emission.bursts = std::move(bursts);
        return ps;
    }
    Testing::TestWorld world;
};

TEST_F(Effects, BurstsRateAndLifetime) {
    // With a rate of 0, each particle counted here comes from the burst of 30.
    auto* ps = MakeSystem(false, 0, {{0.0f, 30}});
    world.Step();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    world.Step();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 30);
    world.Advance(1.05f);  // lifetime 1 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // looping: the next cycle bursts again at 2 s
    // A little over 2 s have now passed since Play: the second burst has fired and its particles
    // are still young.
    world.Advance(1.0f);
    EXPECT_EQ(ps->particleCount(), 30);

    auto* steady = MakeSystem(true, 50, {});
    world.Advance(0.5f);
    // 50 per second for 0.5 s gives 25; the margin allows for how emission falls on steps.
    EXPECT_NEAR(steady->particleCount(), 25, 2);
    // The emission rate can be read and changed while it plays (the ball's travel effects).
    EXPECT_EQ(steady->emission.rateOverTime.constant, 50.0f);
    steady->emission.rateOverTime = 0.0f;
    // Longer than the 1 s lifetime, so the particles emitted before the rate fell to 0 are gone
    // too.
    world.Advance(1.1f);
    EXPECT_EQ(steady->particleCount(), 0);
}

TEST_F(Effects, StopPauseClearAndChildren) {
    GameObject* root = GameObject::Create("effects");
    auto* parent = MakeSystem(false, 100, {}, nullptr);
    parent->transform()->SetParent(root->transform());
    auto* child = MakeSystem(false, 100, {}, parent->gameObject());

    parent->Play();  // with children
    world.Advance(0.2f);
    EXPECT_TRUE(child->isPlaying());
    const int alive = child->particleCount();
    // About 20 are due at 100 per second after 0.2 s; the loose bound only makes sure there are
    // enough to watch fade.
    EXPECT_GT(alive, 10);

    parent->Stop();  // stops emitting; the particles live out their lifetime
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Between playing and stopped: emission has ended, but living particles keep the system from
    // counting as stopped.
    EXPECT_FALSE(child->isStopped());
    world.Step();
    EXPECT_LE(child->particleCount(), alive);
    EXPECT_GT(child->particleCount(), 0);
    world.Advance(1.1f);
    EXPECT_TRUE(child->isStopped());

    parent->Play(false);  // only itself
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    world.Advance(0.2f);
    parent->Pause();
    const int frozen = parent->particleCount();
    world.Advance(0.5f);
    // A paused system neither emits nor ages its particles, though 0.5 s went by.
    EXPECT_EQ(parent->particleCount(), frozen);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isStopped());

    parent->Emit(7);  // works on a stopped system
    EXPECT_EQ(parent->particleCount(), 7);
    parent->Clear();
    EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(Effects, NonLoopingSystemEndsAndSeedsAreItsOwn) {
    auto* ps = MakeSystem(false, 20, {{0.5f, 5}});
    ps->main.loop = false;
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 42;
    Random::InitState(7);
    // Taken after InitState and before Play, so that any draw from the shared generator would show
    // up as a difference.
    const Random::State before = Random::state();
    ps->Play();
    // Past the burst at 0.5 s, so the sample holds particles from both sources: about 12 from the
    // rate and 5 from the burst.
    world.Advance(0.6f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(Random::state(), before);  // the game's shared generator is untouched
    std::vector<Vector3> first;
    for (const auto& p : ps->particles()) first.push_back(p.velocity);
    // This makes 3.1 s in all, just beyond the 2 s duration plus the 1 s life of the last
    // particle.
    world.Advance(2.5f);  // duration 2 s, then the last particles die
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isStopped());

    // The same seed gives the same particles.
    ps->Play();
    world.Advance(0.6f);
    // Stops the test on a mismatch, because the loop below indexes both lists by the first one's
    // size.
    ASSERT_EQ(ps->particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->particles()[i].velocity, first[i]);
}

TEST_F(Effects, ColourAndSizeOverLifetimeAndWorldSpace) {
    auto* ps = MakeSystem(false, 0, {});
    ps->colorOverLifetime.enabled = true;
    // Halfway from white to transparent red, green and alpha are both 0.5; red stays at 1 and
    // would prove nothing.
    ps->colorOverLifetime.color = Gradient(Color::white(), Color(1, 0, 0, 0));
    ps->sizeOverLifetime.enabled = true;
    ps->main.startSize = 2.0f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform()->SetPosition({5, 0, 0});
    // The system was never played, yet the particle ages: after 0.5 s it is at half its life, and
    // its expected size is half of 2.
    ps->Emit(1);
    world.Advance(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(ps->ColorOf(p).g, 0.5f, 0.05f);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.05f);
    EXPECT_NEAR(ps->SizeOf(p), 1.0f, 0.1f);
    // World-space particles stay where they were emitted when the system moves.
    const Vector3 before = ps->WorldPosition(p);
    // No step follows, so the comparison concerns only how the position is worked out after the
    // move.
    ps->transform()->SetPosition({50, 0, 0});
    EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), before);
}

TEST_F(Effects, TrailFollowsMovesAndFades) {
    GameObject* ball = GameObject::Create("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        // Each step moves 1 unit, more than the minimum vertex distance of 0.5, so each can add a
        // point.
        ball->transform()->SetPosition({0, 0, float(i)});
        world.Step();
    }
    EXPECT_GE(trail->positionCount(), 8);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(0, 0, 9));
    EXPECT_EQ(Render::lastFrameStats().trails, 0);  // no camera, nothing collected

    trail->emitting = false;
    // Longer than the trail's 0.5 s, so every point expires once no new ones are added.
    world.Advance(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    world.Step();
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    // Switched off and on again it starts where the object is now.
    for (int i = 0; i < 3; ++i) {
        ball->transform()->SetPosition({float(i), 0, 0});
        world.Step();
    }
    trail->SetEnabled(false);
    ball->transform()->SetPosition({100, 0, 0});
    trail->SetEnabled(true);
    world.Step();
    // A single point means that no segment joins the old place to x = 100.
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(Effects, LineRendererPointsAndBounds) {
    Testing::LogCapture log;
    auto* line = GameObject::Create("rope")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 2, 3});
    // Three points allow indices 0 to 2, so this call must log the one error counted below.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(LogType::Error, "out of bounds"), 1);
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    // Only x is shifted by the object's position: 1 + 10 = 11.
    EXPECT_EQ(line->WorldPositions()[1], Vector3(11, 2, 3));
}

}  // namespace
}  // namespace Engine
