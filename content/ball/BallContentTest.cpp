/*
 * Checks the ball content at two depths. The first fixture instantiates the participant and reads
 * the difficulty data, looking at structure and values without playing. The second builds the
 * managers a round needs, puts a local player's ball on a real lane and drives it with a scripted
 * swipe, so that input, physics, pin counting and scoring are exercised together. Time advances
 * only through explicit steps of 0.02 s, and the waits are capped in steps, so a ball that never
 * stops fails a test instead of hanging it.
 */
#include "content/ball/BallContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/lane/LaneContent.h"
#include "content/match/MatchContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/InputManager.h"
#include "game/match/ball/InputTrail.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/PinListener.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Registers what the tests here rely on: the input and physics hooks, then the participant
// template. The lane fixture derives from it and gets the same set-up first.
class BallContentTest : public ShellTesting::ShellTest {
protected:
    BallContentTest() {
        Engine::RegisterInputHooks();
        Engine::RegisterPhysicsHooks();
        Content::Ball::RegisterBallContent();
    }
    ~BallContentTest() override {
        // The slot outlives the test, while the decorator set below captures a local vector by
        // reference; left in place, it would write through a dangling reference when a later
        // participant is built.
        Content::Ball::SetParticipantDecorator(nullptr);
        Engine::Input::InputSystem::Reset();
    }
};

// An empty component that exists to be found again, proving that what a decorator adds stays on
// the ball's object.
class Decoration : public Engine::Component {};

TEST_F(BallContentTest, TheParticipantIsTheBallWithItsBodyCollidersAndSounds) {
    // Two content modules each spell the template's name; if they drift apart, the match would ask
    // for a template that is not registered.
    EXPECT_STREQ(Content::Ball::kParticipantTemplate, Content::Match::kParticipant);
    std::vector<std::string> decorated;
    Content::Ball::SetParticipantDecorator([&decorated](GameObject* ballObject) {
        decorated.push_back(ballObject->name);
        ballObject->AddComponent<Decoration>();
    });

    GameObject* root = Engine::Templates::Instantiate(Content::Ball::kParticipantTemplate);
    ASSERT_NE(root, nullptr);
    // A starts-with test: rfind with position 0 can match at the front and nowhere else, so a
    // suffix on the instance's name is accepted.
    EXPECT_EQ(root->name.rfind("Participant", 0), 0u);
    // The roster finds the ball the way it does for every participant.
    auto* ball = dynamic_cast<::Ball*>(root->GetComponentInChildren<IBall>(true));
    ASSERT_NE(ball, nullptr);
    GameObject* ballObject = ball->gameObject();
    EXPECT_EQ(ballObject->tag, "Ball");
    // Compares the whole list, so it shows at once that the decorator ran exactly once and
    // received the ball's object, not the root.
    EXPECT_EQ(decorated, std::vector<std::string>{"Ball"});
    EXPECT_NE(ballObject->GetComponent<Decoration>(), nullptr);

    auto* rb = ballObject->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    // Written as a literal instead of Ball::kMass, so a change to the constant is noticed here.
    EXPECT_FLOAT_EQ(rb->mass(), 18);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->collisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousDynamic);
    ASSERT_TRUE(ball->audioSourceImpact);
    ASSERT_TRUE(ball->audioSourceRolling);
    EXPECT_NE(ball->audioSourceImpact.Get(), ball->audioSourceRolling.Get());

    Engine::Transform* colliders = ballObject->transform()->Find("Colliders");
    ASSERT_NE(colliders, nullptr);
    for (const char* name : {"Ball", "Puck", "AmericanFootball"}) {
        Engine::Transform* c = colliders->Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->gameObject()->tag, "Ball");
        // Expects true for "Ball" and false for the other two, which fixes the starting shape.
        EXPECT_EQ(c->gameObject()->activeSelf(), std::string(name) == "Ball") << name;
        auto* collider = c->gameObject()->GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr);
        // The colliders sit two levels below the rigid body, and the inactive ones must resolve to
        // it as well, or a switched shape would not move with the ball.
        EXPECT_EQ(collider->attachedRigidbody(), rb);
        EXPECT_FLOAT_EQ(collider->sharedMaterial()->dynamicFriction, 0.2f);
    }
    auto* sphere = colliders->Find("Ball")->gameObject()->GetComponent<Engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
    EXPECT_NE(root->transform()->Find("Effects"), nullptr);
}

TEST_F(BallContentTest, TheShippedDifficultyTableReadsCleanlyAndBadTextIsReported) {
    GameObject* host = GameObject::Create("Difficulty");
    DifficultySettings* settings = Content::Ball::AddDifficultySettings(host, nullptr);
    // AddDifficultySettings reports a missing or faulty file through the log alone, so an empty
    // error list is the proof that the shipped file was read without a problem.
    EXPECT_TRUE(log->errors.empty());
    // An assertion, not an expectation, because the loops below index up to 6.
    ASSERT_EQ(settings->aiDifficultyLevels.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const AiDifficultyLevel& level = settings->aiDifficultyLevels[i];
        EXPECT_EQ(level.level, static_cast<int>(i));
        EXPECT_LE(level.throwRangeX.x, level.throwRangeX.y);
        // Also keeps the division below valid. That check pairs the widest sideways value with the
        // smallest forward one, the worst case of a level: 0.02 sideways and 0.8 forward drift 70
        // * 0.02 / 0.8 = 1.75 units, within the 1.9 allowed.
        EXPECT_GT(level.throwRangeY.x, 0);
        // Every opponent's ball arrives on the lane at the head pin (70 units down).
        EXPECT_LT(70 * std::max(std::fabs(level.throwRangeX.x), std::fabs(level.throwRangeX.y)) /
                      level.throwRangeY.x,
                  1.9f);
    }
    // Higher levels aim no wider than lower ones.
    for (size_t i = 1; i < 7; ++i)
        EXPECT_LE(settings->aiDifficultyLevels[i].throwRangeX.y -
                      settings->aiDifficultyLevels[i].throwRangeX.x,
                  settings->aiDifficultyLevels[i - 1].throwRangeX.y -
                      settings->aiDifficultyLevels[i - 1].throwRangeX.x);

    // Reused for the three texts, which cover the separate ways to fail: no data at all, data
    // without levels, and levels out of place.
    DifficultySettings other;
    EXPECT_TRUE(Content::Ball::ReadDifficultySettings("{not json", other).has_value());
    EXPECT_TRUE(
        Content::Ball::ReadDifficultySettings(R"({"aiDifficultyLevels": []})", other).has_value());
    // One record at position 0 that calls itself level 1: well-formed JSON, so it gets through
    // parsing and fails the position check.
    auto shuffled = Content::Ball::ReadDifficultySettings(
        R"({"aiDifficultyLevels": [{"level": 1, "throwRangeX": {"x": 0, "y": 0.01},
            "throwRangeY": {"x": 1, "y": 1}}]})",
        other);
    ASSERT_TRUE(shuffled.has_value());
    EXPECT_NE(shuffled->find("by position"), std::string::npos);
    // The record was kept although a problem was returned.
    EXPECT_EQ(other.aiDifficultyLevels.size(), 1u);
}

// The local player's ball, built from the participant template, on the classic lane built
// from the lane content, thrown by a swipe played into the touch screen.
class BallOnLaneTest : public BallContentTest {
protected:
    BallOnLaneTest() {
        // Replaces the tick source with a constant, so that nothing derived from it varies between
        // runs; the destructor takes it away again.
        PlayerName::Testing::SetLocalTicksSource([] { return int64_t{638400000000000000}; });
        Content::Lane::RegisterLaneContent();
        // Lives to the end of the constructor, so all the objects below are created inside one
        // scene build, as BuildInput asks.
        Engine::World::BuildScope scope;
        GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject* sound = GameObject::Create("AudioManager");
        audio = sound->AddComponent<AudioManager>();
        audio->audioSource = sound->AddComponent<Engine::AudioSource>();
        state = GameObject::Create("Player")->AddComponent<Player>();
        // No camera is needed here: the swipe is read by the input manager, and the trail is not
        // looked at.
        input = Content::Ball::BuildInput(nullptr).inputManager;
        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        multiplayer = rm->AddComponent<Multiplayer>();
        Content::Ball::AddDifficultySettings(rm, nullptr);
        score = GameObject::Create("ScorePanel")->AddComponent<Score>();
    }
    ~BallOnLaneTest() override { PlayerName::Testing::SetLocalTicksSource(nullptr); }

    // Kept out of the constructor so that a test chooses when play begins. The order counts: the
    // player gets its ball and joins the multiplayer list before the ball is initialised, and the
    // lane is initialised with that same player before its phase starts.
    void SetUpLane() {
        GameObject* participant =
            Engine::Templates::Instantiate(Content::Ball::kParticipantTemplate);
        // True extends the search to inactive objects, so the ball is found whatever its active
        // state.
        ball = participant->GetComponentInChildren<::Ball>(true);
        player = std::make_shared<OnlinePlayer>();
        player->playerName = "You";
        player->isLocalPlayer = true;
        player->connected = true;
        player->ball = ball;
        multiplayer->players = {player};
        ball->InitPlayer(player);
        GameObject* go = Engine::Templates::Instantiate(Content::Lane::kLaneTemplate);
        lane = go->GetComponent<::Lane>();
        frames = go->GetComponent<FrameManager>();
        pins = go->GetComponent<PinListener>();
        LaneSettings settings;
        settings.player = player;
        settings.maps = {{Content::Lane::kMapClassic}, {Content::Lane::kMapClassic}};
        settings.isPlayerLane = true;
        lane->Init(settings, nullptr, nullptr);
        lane->StartPhase(2);
        // 50 steps of 0.02 s are one second of game time.
        world.Step(50, 0.02f);  // the rack settles and starts counting
    }

    // Plain pointers to components that their game objects own; the fixture never deletes them.
    // Those the constructor does not set stay null until SetUpLane runs.
    AudioManager* audio = nullptr;
    Player* state = nullptr;
    InputManager* input = nullptr;
    RoundManager* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    Score* score = nullptr;
    ::Ball* ball = nullptr;
    // Shared ownership, since the multiplayer list and the lane settings hold the same player.
    std::shared_ptr<OnlinePlayer> player;
    ::Lane* lane = nullptr;
    FrameManager* frames = nullptr;
    PinListener* pins = nullptr;
};

// Follows one throw from swipe to reset. Exact pin counts are left open, as they come out of the
// simulation; the test asks for at least four and then demands that every counter agrees on the
// number.
TEST_F(BallOnLaneTest, AStraightSwipeKnocksPinsThatTheFrameCountsAndTheBallComesBack) {
    SetUpLane();
    ASSERT_TRUE(ball->isInteractable);
    ASSERT_EQ(pins->PinCount(), 10);
    const Vector3 spawn = ball->transform()->position();
    EXPECT_NEAR(spawn.x, 0, 1e-4);
    // The height equals the radius of the ball's sphere, which puts its lowest point at height 0.
    EXPECT_NEAR(spawn.y, 0.5f, 1e-4);

    int throws = 0;
    ball->onBallThrow += [&throws] { ++throws; };
    // 450 px straight up the screen in a quarter of a second.
    Engine::Input::ScriptedInput::Swipe({540, 300}, {540, 750}, 0.25f);
    // 40 steps allow 0.8 s, well over the 0.25 s the swipe lasts.
    ASSERT_TRUE(world.StepUntil([&] { return ball->IsThrown(); }, 40, 0.02f));
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(frames->BallThrowIndex(), 1);
    // Lets physics run for two steps before the velocity is read.
    world.Step(2, 0.02f);
    const Vector3 v = ball->rigidbody()->velocity();
    EXPECT_NEAR(v.x, 0, 0.05f);
    EXPECT_GT(v.z, 40);  // about 48 units per second for a swipe of this length
    EXPECT_LT(v.z, 50);

    // The ball rolls down the lane, scatters the rack and stops in the pit; 1 s later it is
    // back on its spawn point and the frame has its first ball.
    ASSERT_TRUE(world.StepUntil([&] { return ball->resetScheduled; }, 600, 0.02f));
    EXPECT_GE(pins->fallenPinCount, 4);
    // 100 steps are 2 s, twice the delay before the ball returns.
    ASSERT_TRUE(world.StepUntil([&] { return !ball->resetScheduled; }, 100, 0.02f));
    EXPECT_NEAR((ball->transform()->position() - spawn).magnitude(), 0, 1e-3);
    // Read again after the reset, because more pins may have toppled since the check above; the
    // score is compared with this later count.
    const int fallen = pins->fallenPinCount;
    EXPECT_GE(fallen, 4);
    EXPECT_EQ(player->score, fallen);
    // Skipped when all ten fall, since these checks describe a frame that still has pins to play.
    // With 7 down, the frame shows 7 fallen, one throw made and 3 pins left.
    if (fallen < 10) {
        EXPECT_EQ(frames->currentFrameFallenPinCount, fallen);
        EXPECT_EQ(frames->BallThrowIndex(), 1);
        EXPECT_EQ(pins->PinCount(), 10 - fallen);
    }
    // Another 0.8 s without input: the finished swipe must not throw the ball a second time, and
    // the ball must accept a new one.
    world.Step(40, 0.02f);
    EXPECT_FALSE(ball->IsThrown());
    EXPECT_TRUE(ball->isInteractable);
}

}  // namespace
