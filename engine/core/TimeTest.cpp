/*
 * Checks frame time, the seeded random sequence and the load stage order against expected values.
 * The time tests step a TestWorld by chosen frame lengths and read the static Time values, so a
 * changed time scale is put back to 1 afterwards. One test swaps clocks while reader threads use
 * them, and the last boots a scene and compares the log its hooks wrote.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

// Counts fixed steps and keeps the deltaTime read inside the latest one, which must be the fixed
// step whatever the frame length.
class FixedCounter : public Component {
public:
    int fixed = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        seenDelta = Time::deltaTime();
    }
};

TEST(Time, FixedStepsPerFrameFollowTheTimeScale) {
    struct Case {
        float scale;
        float frame;
        int frames;
        int expectedSteps;
    };
    // Expected steps are scale * frame * frames / 0.02: four 0.05 s frames at scale 1 give 0.2 s
    // and 10 steps, while ten 0.02 s frames at 0.5 give 0.1 s and 5.
    const Case cases[] = {
        {0.0f, 0.02f, 10, 0}, {1.0f, 0.02f, 10, 10}, {2.0f, 0.02f, 10, 20},
        {1.0f, 0.01f, 10, 5}, {0.5f, 0.02f, 10, 5},  {1.0f, 0.05f, 4, 10},
    };
    for (const auto& c : cases) {
        Testing::TestWorld world;
        auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
        world.Step();  // Start
        // Drops any fixed step that ran in the start-up frame, so only the frames of this case
        // count.
        counter->fixed = 0;
        Time::SetTimeScale(c.scale);
        world.Step(c.frames, c.frame);
        EXPECT_EQ(counter->fixed, c.expectedSteps) << "scale " << c.scale << " frame " << c.frame;
        if (c.expectedSteps) {
            EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
        }
        Time::SetTimeScale(1);
    }
}

TEST(Time, FrameValuesAndTheMaximumDelta) {
    Testing::TestWorld world;
    world.Step(1, 0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6);
    EXPECT_EQ(Time::frameCount(), 1);
    Time::SetTimeScale(0.5f);
    world.Step(1, 0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(Time::time(), 0.15f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6);
    Time::SetTimeScale(1);
    // A long stall counts as at most the maximum delta for game time.
    world.Step(1, 2.0f);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6);
    // The cap applies to game time only: the clock has moved 0.1 + 0.1 + 2.0 seconds.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.2f, 1e-5);
    EXPECT_THROW(Time::SetTimeScale(-1), ArgumentException);
}

// A clock that stands at a fixed reading: any value a reader computes from it is 0 once
// it is installed, and anything else means a clock paired with another one's origin.
class FixedClock : public IClock {
public:
    explicit FixedClock(double at) : at_(at) {}
    double Now() const override { return at_; }
    bool IsVirtual() const override { return true; }

private:
    double at_;
};

TEST(Time, ClockReadersOnOtherThreadsSurviveResets) {
    // Installed before the readers start, so their lower bound of 1.0 on the clock's reading holds
    // from the first loop.
    Time::Reset(std::make_shared<FixedClock>(1.0));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            while (!stop.load()) {
                if (Time::realtimeSinceStartupAsDouble() != 0.0) ++torn;
                // A held clock outlives the Reset that replaces it.
                const auto clock = Time::clock();
                if (clock->Now() < 1.0) ++torn;
            }
        });
    // Each clock reads differently, from 1.0 up to 2000.0, so subtracting one clock's origin from
    // another's reading gives a nonzero value and counts as torn.
    for (int i = 0; i < 2000; ++i) Time::Reset(std::make_shared<FixedClock>(1.0 + i));
    stop = true;
    for (auto& t : readers) t.join();
    EXPECT_EQ(torn.load(), 0);
    Time::Reset(nullptr);
    EXPECT_FALSE(Time::clock()->IsVirtual());
}

TEST(Random, SameSeedSameSequenceAndBounds) {
    Random::InitState(1234);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 10310));
    Random::InitState(1234);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(0, 10310), a[i]);

    // Fixed reference values: the algorithm must not drift between builds or machines.
    Random::InitState(42);
    const uint32_t first = Random::NextUInt();
    Random::InitState(42);
    EXPECT_EQ(Random::NextUInt(), first);
    // Comparing with a literal catches a change of algorithm that a repeat with the same seed
    // can't.
    Random::InitState(0);
    EXPECT_EQ(Random::NextUInt(), 1900725526u);

    // About 20 of 20000 uniform draws should land in each outer thousandth; with the seed set
    // above, the outcome repeats from run to run.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        float f = Random::Range(0.75f, 2.0f);
        ASSERT_GE(f, 0.75f);
        ASSERT_LE(f, 2.0f);
        float u = Random::value();
        sawLow |= u < 0.001f;
        sawHigh |= u > 0.999f;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(10, 7);  // reversed bounds: (7, 10]
        ASSERT_GT(v, 7);
        ASSERT_LE(v, 10);
    }
}

TEST(LoadStages, RunInStageOrderBeforeAndAfterTheFirstScene) {
    Testing::TestWorld world;
    std::vector<std::string> log;
    LoadStages::Clear();
    // The hooks are registered in a different order from their stages, so the log proves that the
    // stage decides.
    LoadStages::Register(LoadStage::AfterFirstScene, "after", [&] {
        log.push_back("after:" + std::to_string(FindObjectsByType<Transform>().size()));
    });
    LoadStages::Register(LoadStage::BeforeFirstScene, "before", [&] { log.push_back("before"); });
    LoadStages::Register(LoadStage::SubsystemRegistration, "reg", [&] { log.push_back("reg"); });
    LoadStages::Register(LoadStage::BeforeSplashScreen, "splash", [&] {
        log.push_back("splash");
        throw std::runtime_error("a failing hook does not stop the others");
    });
    LoadStages::Register(LoadStage::AfterCodeLoad, "code", [&] { log.push_back("code"); });
    SceneManager::RegisterScene("StagesScene", [&] {
        log.push_back("scene");
        GameObject::Create("one");
    });
    Player::Boot("StagesScene", std::make_shared<VirtualClock>());
    // The 1 in after:1 is the transform of the one object the scene made, so the scene is loaded
    // before that hook runs; splash throws and before still follows.
    EXPECT_EQ(log,
              (std::vector<std::string>{"reg", "code", "splash", "before", "scene", "after:1"}));
    LoadStages::Clear();
}

}  // namespace
