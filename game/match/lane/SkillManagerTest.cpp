/*
 * Drives a lane's skills through the events that the game would raise: picks from a stub picker,
 * throws and pin hits from a test ball, and steps of a physics world for delays and cooldowns. The
 * fixture prepares the skill tree, and NewLane builds a participant and a lane per test or per
 * case. Gravity is off, so a change of velocity can be put down to a skill or a contact. Most
 * checks compare velocities, positions, event subscriber counts and log lines with values worked
 * out from the same numbers as the skill code.
 */
#include "game/match/lane/SkillManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/round/ISkillPicker.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillTree.h"

namespace {

using namespace LaneTesting;
using Engine::ParticleSystem;
using Engine::Rigidbody;

// The panel as the lane sees it: the test raises its picks.
class PickerStub : public ISkillPicker {
public:
    void Show(bool) override {}
};

// values[i] becomes the value of level i + 1, and level chooses the current one: {0.5, 0.75, 0.9}
// at level 2 gives 0.75. The id equals the type's number, which makes the "Picked skill" log line
// predictable.
std::shared_ptr<SkillInstance> Learnt(SkillType type, std::vector<float> values, int level) {
    Skill skill;
    skill.id = static_cast<int>(type);
    skill.type = type;
    for (size_t i = 0; i < values.size(); ++i) {
        SkillLevel l;
        l.level = static_cast<int>(i) + 1;
        l.value = values[i];
        skill.levels.push_back(l);
    }
    return std::make_shared<SkillInstance>(skill, level);
}

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return Vector3::Distance(a, b) < tolerance;
}

// A lane's skills on a headless physics scene without gravity: the participant's ball (a
// test ball on the participant's layout, with the "Effects" beside it), the lane object with
// its frame keeper and skills, and the skill tree on the round manager's object. Bodies keep
// their velocity unless something acts on them.
class SkillManagerTest : public LaneTest {
protected:
    // The tree must exist before a lane is created, because the lane's SkillManager looks it up on
    // the round manager when it wakes.
    SkillManagerTest() {
        Engine::RegisterPhysicsHooks();
        // Gravity and the layer table are global, so the old gravity is kept for the destructor.
        gravity_ = Engine::Physics::gravity();
        Engine::Physics::SetGravity(Vector3::zero());
        // Stick does nothing while the layer is undefined. The sticky floor further down uses the
        // same number 8.
        Engine::LayerMask::Define(8, SkillManager::kStickyLayer);
        {
            // The skills are in the list before the scope closes, and so before the tree wakes.
            Engine::World::BuildScope scope;
            tree = round->gameObject()->AddComponent<SkillTree>();
            for (SkillType type : {SkillType::Power, SkillType::ExtraLife}) {
                auto skill = std::make_shared<Skill>();
                skill->type = type;
                skill->levels.push_back({});
                tree->skills.push_back(skill);
            }
        }
        picker = GameObject::Create("SkillPicker")->AddComponent<PickerStub>();
    }
    ~SkillManagerTest() override { Engine::Physics::SetGravity(gravity_); }

    // The lane of participant `id` (0 the local player) with its ball at `at`.
    void NewLane(int id, Vector3 at = {0, 1, 0}) {
        // The order counts: the ball has its parent and its seat before the lane exists, and the
        // lane has its player before Init.
        participant = GameObject::Create("Participant");
        ball = BuildBallRig<TestBall>("Ball", at);
        ball->transform()->SetParent(participant->transform(), true);
        ball->gameObject()->AddComponent<Engine::AudioSource>();
        effects = GameObject::Create("Effects");
        // A sibling of the ball, as Grow expects when it looks for "Effects" under the ball's
        // parent.
        effects->transform()->SetParent(participant->transform(), false);
        GameObject* trail = GameObject::Create("Trail");
        trail->transform()->SetParent(effects->transform(), false);
        Seat(id, ball);
        GameObject* lane = Engine::Templates::Instantiate("TestLane");
        laneObject = lane;
        frames = lane->GetComponent<FrameManager>();
        skills = lane->GetComponent<SkillManager>();
        // Seat has just added this participant, so it is the last player. Init reads isLocalPlayer
        // from it; set later, the lane would not listen to the picker.
        frames->player = multiplayer->players.back();
        skills->Init(ball, frames, picker);
    }
    ParticleSystem* Particles(const std::string& name) {
        Engine::World::BuildScope scope;
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        // Switched off before the system wakes, so isPlaying is true just when a skill has started
        // it.
        ps->main.playOnAwake = false;
        return ps;
    }
    Rigidbody* Body() const { return ball->gameObject()->GetComponent<Rigidbody>(); }
    // A free pin (no floor, no gravity) at `at`.
    Rigidbody* PinAt(Vector3 at) {
        GameObject* pin = BuildTestPin();
        pin->transform()->SetPosition(at);
        return pin->GetComponent<Rigidbody>();
    }
    void Pick(SkillType type, float value) {
        // One value at level 1, so `value` is the current value of the skill.
        picker->onSkillPicked.Invoke(Learnt(type, {value}, 1));
    }
    int LogsStartingWith(const std::string& prefix) const {
        int n = 0;
        // rfind limited to position 0 is a starts-with test that does not search the rest of the
        // line.
        for (const auto& l : log->lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The active flags, in one list.
    static std::vector<bool> Flags(const SkillManager& s) {
        // hasExtraLife is left out because neither a pick nor Reset touches it.
        return {s.isGambler, s.isGrow,    s.isSticky, s.isPinSeeker, s.isWindfall,
                s.isConvert, s.isRestack, s.isNitro,  s.isTopDeck,   s.isDouble};
    }

    SkillTree* tree = nullptr;
    PickerStub* picker = nullptr;
    GameObject* participant = nullptr;
    GameObject* effects = nullptr;
    TestBall* ball = nullptr;
    Engine::Ref<GameObject> laneObject;
    FrameManager* frames = nullptr;
    SkillManager* skills = nullptr;

private:
    Vector3 gravity_;
};

// ---- picking ----

struct PickCase {
    SkillType type;
    // The pick's effect on the skills, with v the value of the current level.
    std::function<bool(const SkillManager&, float v)> applied;
    int pinHitHandlers;  // subscriptions to the ball's pin hits
};

// Runs all cases through the real picker event, so the subscription made by Init is tested along
// with the switch in PickSkill.
TEST_F(SkillManagerTest, EachPickSetsItsFlagOrValueFromTheCurrentLevel) {
    const std::vector<PickCase> cases = {
        {SkillType::Power, [](const SkillManager& s, float v) { return s.powerForce == v; }, 1},
        {SkillType::Bounce, [](const SkillManager& s, float v) { return s.bounceForce == v; }, 1},
        {SkillType::Grow,
         [](const SkillManager& s, float v) { return s.isGrow && s.growFactor == v; }, 0},
        {SkillType::Gambler, [](const SkillManager& s, float) { return s.isGambler; }, 0},
        {SkillType::Windfall,
         [](const SkillManager& s, float v) { return s.isWindfall && s.windfallChance == v; }, 0},
        {SkillType::Convert, [](const SkillManager& s, float) { return s.isConvert; }, 0},
        {SkillType::Sticky, [](const SkillManager& s, float) { return s.isSticky; }, 0},
        {SkillType::Homing,
         [](const SkillManager& s, float v) { return s.isPinSeeker && s.pinSeekerRatio == v; }, 0},
        {SkillType::Restack, [](const SkillManager& s, float) { return s.isRestack; }, 0},
        {SkillType::Nitro,
         [](const SkillManager& s, float v) { return s.isNitro && s.nitroForce == v; }, 1},
        {SkillType::TopDeck, [](const SkillManager& s, float) { return s.isTopDeck; }, 0},
        {SkillType::Double, [](const SkillManager& s, float) { return s.isDouble; }, 0},
        // Passive or slot skills change nothing here.
        {SkillType::ExtraSlot, [](const SkillManager&, float) { return true; }, 0},
        {SkillType::Mass, [](const SkillManager&, float) { return true; }, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.type));
        // A new lane and ball for each case, so flags, values and handler counts start from their
        // defaults.
        NewLane(0);
        const std::vector<bool> before = Flags(*skills);
        // Level 2 of three: the value is entry 1.
        picker->onSkillPicked.Invoke(Learnt(c.type, {0.5f, 0.75f, 0.9f}, 2));
        // 0.75 differs from the default of every stored value, so a pick that was ignored or took
        // another level would show.
        EXPECT_TRUE(c.applied(*skills, 0.75f));
        EXPECT_EQ(ball->onPinHit.Count(), static_cast<size_t>(c.pinHitHandlers));
        const bool flagsChanged = Flags(*skills) != before;
        // Power and Bounce work through a value and a handler alone; ExtraSlot and Mass leave the
        // lane's state untouched.
        const bool hasFlag = c.type != SkillType::Power && c.type != SkillType::Bounce &&
                             c.type != SkillType::ExtraSlot && c.type != SkillType::Mass;
        EXPECT_EQ(flagsChanged, hasFlag);
        EXPECT_TRUE(Logged("Picked skill: " + std::to_string(static_cast<int>(c.type))));
        // Reset clears the flags; the pin-hit subscriptions stay.
        skills->Reset();
        EXPECT_EQ(Flags(*skills), std::vector<bool>(10, false));
        EXPECT_EQ(ball->onPinHit.Count(), static_cast<size_t>(c.pinHitHandlers));
        // The lane goes first, while its ball still exists, and at once: left alive, it would stay
        // subscribed to the shared picker and receive the next case's pick.
        Engine::DestroyImmediate(laneObject.Get());
        Engine::DestroyImmediate(participant);
    }
}

TEST_F(SkillManagerTest, AnOpponentsLaneGetsNoPickAndNoExtraLife) {
    // Set before the lane is built, since Init reads the level once. The second half of the test
    // relies on it too.
    tree->GetSkillInstance(SkillType::ExtraLife)->level = 1;
    NewLane(1);
    Pick(SkillType::Power, 5);
    Pick(SkillType::Sticky, 1);
    // 2 is the default force, so the pick of 5 did not arrive.
    EXPECT_EQ(skills->powerForce, 2);
    EXPECT_FALSE(skills->isSticky);
    EXPECT_FALSE(skills->hasExtraLife);
    EXPECT_EQ(ball->onPinHit.Count(), 0u);
    // The opponent's lane does not subscribe at all; it does not merely ignore the picks.
    EXPECT_EQ(picker->onSkillPicked.Count(), 0u);

    // The local player's lane takes both.
    NewLane(0);
    EXPECT_TRUE(skills->hasExtraLife);
    Pick(SkillType::Sticky, 1);
    EXPECT_TRUE(skills->isSticky);
    skills->ExtraLife();
    EXPECT_FALSE(skills->hasExtraLife);
}

TEST_F(SkillManagerTest, ADestroyedLaneLeavesNoSubscriptionBehind) {
    NewLane(0);
    for (SkillType type : {SkillType::Power, SkillType::Bounce, SkillType::Nitro}) Pick(type, 2);
    // One handler for each of the three skills, all of which Unsubscribe has to take off again.
    EXPECT_EQ(ball->onPinHit.Count(), 3u);
    EXPECT_EQ(ball->onBallThrow.Count(), 1u);
    // This destruction is deferred; the step below carries it out and with it OnDestroy.
    Engine::Destroy(laneObject.Get());
    world.Step();
    EXPECT_EQ(ball->onPinHit.Count(), 0u);
    EXPECT_EQ(ball->onBallThrow.Count(), 0u);
    EXPECT_EQ(picker->onSkillPicked.Count(), 0u);
    // A subscription left behind would call into the destroyed component here.
    Pick(SkillType::Power, 2);  // reaches nobody
}

// ---- pin hits ----

TEST_F(SkillManagerTest, PowerPushesThePinsAroundTheHitAwayFromTheBallOnceEveryTwoSeconds) {
    NewLane(0, {0, 1, 0});
    skills->powerParticleSystem = Particles("PowerParticles");
    Pick(SkillType::Power, 3);
    // About 0.42 from the contact used below and so inside the radius of 1; the second pin is 2.8
    // away.
    Rigidbody* near = PinAt({0.3f, 1, 1.5f});
    Rigidbody* far = PinAt({0, 1, 4});
    world.Step();

    // Two pins touched in one step: only the first hit acts.
    ball->onPinHit.Invoke({0, 1, 1.2f});
    ball->onPinHit.Invoke({0, 1, 1.2f});
    world.Advance(0.1f);
    // The expected direction runs from the ball, not from the contact point. Times 3 it is about
    // (0.59, 0, 2.94).
    const Vector3 away = (Vector3(0.3f, 1, 1.5f) - Vector3(0, 1, 0)).normalized();
    EXPECT_TRUE(Near(near->velocity(), away * 3, 1e-2f)) << near->velocity().z;  // mass 1
    EXPECT_TRUE(Near(far->velocity(), Vector3::zero()));
    EXPECT_EQ(LogCount("Power skill triggered"), 1);
    EXPECT_TRUE(skills->powerParticleSystem->isPlaying());
    // The particles follow the ball while it moves.
    Body()->SetVelocity({0, 0, -5});
    // The ball travels 2.5 units in this time, far more than the tolerance of 0.2, so particles
    // left at the hit would fail the check.
    world.Advance(0.5f);
    EXPECT_TRUE(Near(skills->powerParticleSystem->transform()->position(),
                     ball->transform()->position(), 0.2f));

    // Within the cooldown nothing; after 2 s the next hit pushes again.
    world.Advance(1.2f);
    // About 1.8 s after the first hit and still inside the cooldown. The same hit is repeated
    // below at about 2.2 s.
    ball->onPinHit.Invoke(far->position() - Vector3(0, 0, 0.4f));
    world.Advance(0.1f);
    EXPECT_EQ(LogCount("Power skill triggered"), 1);
    world.Advance(0.3f);
    ball->onPinHit.Invoke(far->position() - Vector3(0, 0, 0.4f));
    world.Advance(0.1f);
    EXPECT_EQ(LogCount("Power skill triggered"), 2);
    // The ball is far behind the pin by now, so nearly the whole force of 3 points along z.
    EXPECT_GT(far->velocity().z, 2.5f);
}

TEST_F(SkillManagerTest, BounceAndNitroActOnTheBallWithTheirOwnCooldowns) {
    NewLane(0, {0, 1, 0});
    Pick(SkillType::Bounce, 9);
    world.Step();
    // A hit in front of a ball at rest throws it back: 9 / 18 units per second.
    ball->onPinHit.Invoke({0, 1, 0.5f});
    world.Advance(0.05f);
    // The ball's mass is 18, and the sign shows that the push leads away from the contact.
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, -0.5f}, 1e-3f)) << Body()->velocity().z;
    ball->onPinHit.Invoke({0, 1, 0.5f});
    world.Advance(0.05f);
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, -0.5f}, 1e-3f));

    Pick(SkillType::Nitro, 1.5f);
    Body()->SetVelocity({0, 0, 10});
    ball->onPinHit.Invoke(ball->transform()->position());  // Bounce is still cooling down
    world.Step();
    // 10 * 1.5 = 15. A second hit that counted would give 22.5 in the check below.
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, 15}));
    EXPECT_EQ(LogCount("Nitro skill triggered"), 1);
    ball->onPinHit.Invoke(ball->transform()->position());
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, 15}));
    world.Advance(2.0f);
    EXPECT_FALSE(skills->nitroIsOnCooldown || skills->bounceIsOnCooldown);
    // Both cooldowns are over, so this hit is accepted again; the log line counts it.
    ball->onPinHit.Invoke(ball->transform()->position());
    EXPECT_EQ(LogCount("Nitro skill triggered"), 2);
}

// ---- frame update ----

TEST_F(SkillManagerTest, HomingTurnsTheBallOnTheSecondThrowOnlyBeyondTheLine) {
    NewLane(0, {0, 1, 60});
    skills->pinSeekerParticleSystem = Particles("HomingParticles");
    Pick(SkillType::Homing, 0.5f);
    PinAt({1, 1, 68});     // the nearest within 4.5 sideways
    PinAt({5.5f, 1, 66});  // nearer, but 5.5 to the side
    const Vector3 v{0, 0, 10};

    // Second throw, still before z 63.5: nothing.
    frames->ballThrowIndex = 2;
    // The ball starts at z 60 and one step at speed 10 does not bring it to 63.5, so just the
    // position holds homing back.
    Body()->SetVelocity(v);
    world.Step();
    EXPECT_TRUE(Near(Body()->velocity(), v));

    // First throw beyond the line: nothing.
    frames->ballThrowIndex = 1;
    ball->transform()->SetPosition({0, 1, 64});
    world.Step();
    EXPECT_TRUE(Near(Body()->velocity(), v));
    // No log also means that no cooldown was started, which would have blocked the next part.
    EXPECT_EQ(LogCount("PinSeeker 64"), 0);

    frames->ballThrowIndex = 2;
    // Put back, since the step before has moved the ball on.
    ball->transform()->SetPosition({0, 1, 64});
    world.Step();
    const Vector3 d{0, 0, 1};
    const Vector3 t = (Vector3(1, 1, 68) - Vector3(0, 1, 64)).normalized();
    // Half way between straight ahead and the direction to the pin, times the force of 2: about
    // (0.24, 0, 1.97). The old speed of 10 plays no part.
    const Vector3 want = (d + (t - d) * 0.5f) * skills->pinSeekerForce;
    EXPECT_TRUE(Near(Body()->velocity(), want, 2e-2f))
        << Body()->velocity().x << " " << Body()->velocity().z;
    EXPECT_EQ(LogCount("PinSeeker 64"), 1);
    EXPECT_TRUE(
        Near(skills->pinSeekerParticleSystem->transform()->position(), Vector3(1, 1.9f, 67.5f)));

    // At most every 3 s.
    world.Advance(2.8f);
    // Counted by prefix because the z in the line differs from turn to turn. 2.8 s is inside the
    // cooldown of 3, and 2.8 + 0.4 = 3.2 is past it.
    EXPECT_EQ(LogsStartingWith("PinSeeker "), 1);
    world.Advance(0.4f);
    EXPECT_EQ(LogsStartingWith("PinSeeker "), 2);
}

TEST_F(SkillManagerTest, HomingWithNoPinAheadChangesNothing) {
    NewLane(0, {0, 1, 64});
    // With a ratio of 1 a chosen pin would turn the ball fully toward it, so any wrong choice
    // shows in the velocity.
    Pick(SkillType::Homing, 1);
    PinAt({4.6f, 1, 66});  // just outside 4.5 sideways
    // 76 - 64 = 12, past the search radius of 11 although it lies straight ahead.
    PinAt({0, 1, 76});     // beyond 11
    frames->ballThrowIndex = 2;
    Body()->SetVelocity({0, 0, 10});
    world.Step();
    // The search did run; the line is logged before the pins are looked at.
    EXPECT_EQ(LogsStartingWith("PinSeeker "), 1);
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, 10}));
}

TEST_F(SkillManagerTest, StickyKeepsTheBallAlongASurfaceOfTheStickyLayerOnly) {
    NewLane(0, {0, 1.5f, 0});
    skills->stickyParticleSystem = Particles("StickyParticles");
    Pick(SkillType::Sticky, 1);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    // Centred at y -0.5 and 1 high, so its top is at y 0 and the ball at 1.5 is well within the
    // ray's length of 5.
    floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 100});

    // Not on the layer: no effect and no particles.
    Body()->SetVelocity({0, 3, 10});
    world.Step();
    EXPECT_TRUE(Near(Body()->velocity(), {0, 3, 10}));
    EXPECT_FALSE(skills->stickyParticleSystem->isPlaying());

    // On it: the same speed along the surface; moving toward it is left alone.
    floor->layer = 8;
    // The previous step has carried the ball upward, so each part starts from the same height.
    ball->transform()->SetPosition({0, 1.5f, 0});
    Body()->SetVelocity({0, 3, 10});
    world.Step();
    // The upward part is gone but the speed is kept: the square root of 9 + 100, about 10.44, now
    // runs along z.
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, Vector3(0, 3, 10).magnitude()}));
    EXPECT_TRUE(skills->stickyParticleSystem->isPlaying());
    ball->transform()->SetPosition({0, 1.5f, 0});
    Body()->SetVelocity({0, -3, 10});
    world.Step();
    EXPECT_TRUE(Near(Body()->velocity(), {0, -3, 10}));

    // Out of reach (more than 5 above): nothing.
    ball->transform()->SetPosition({0, 6, 0});
    Body()->SetVelocity({0, 3, 10});
    world.Step();
    EXPECT_TRUE(Near(Body()->velocity(), {0, 3, 10}));
}

// ---- after the throw ----

TEST_F(SkillManagerTest, GrowStartsHalfASecondAfterTheThrowWithTheEffectsBesideTheBall) {
    NewLane(0);
    Pick(SkillType::Grow, 1.5f);
    // The "Trail" made in NewLane stands for any effect under "Effects": Grow scales the children,
    // not "Effects" itself.
    Transform* trail = effects->transform()->GetChild(0);
    ball->onBallThrow.Invoke();
    // Still short of the delay of 0.5 s. The next advance ends at 1.35 s, past the 1.25 s at which
    // delay and tween are over.
    world.Advance(0.45f);
    EXPECT_TRUE(Near(ball->transform()->localScale(), Vector3::one()));
    world.Advance(0.1f + 0.8f);
    EXPECT_TRUE(Near(ball->transform()->localScale(), Vector3::one() * 1.5f));
    EXPECT_TRUE(Near(trail->localScale(), Vector3::one() * 1.5f));
}

TEST_F(SkillManagerTest, DoubleSplitsTheBallAfterOneSecondIntoAPlainCopyThatLastsThreeSeconds) {
    NewLane(0, {0, 1, 0});
    skills->doubleParticleSystem = Particles("DoubleParticles");
    Pick(SkillType::Double, 1);
    // Gives the ball a pin-hit handler, so the test can show that splitting does not add another.
    Pick(SkillType::Power, 2);
    const size_t pinHandlers = ball->onPinHit.Count();
    ball->onBallThrow.Invoke();
    Body()->SetVelocity({0, 0, 10});
    // Just short of the one-second delay. The copy then has to appear within the next ten steps.
    world.Advance(0.95f);
    EXPECT_EQ(skills->DoubleCopy(), nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return skills->DoubleCopy() != nullptr; }, 10));
    GameObject* copy = skills->DoubleCopy();
    const float t0 = Engine::Time::time();

    // Side by side, 1.34 apart, at the same velocity.
    world.Step();
    const Vector3 a = ball->transform()->position();
    const Vector3 b = copy->transform()->position();
    // 0.67 to each side makes 1.34. The next line shows that the original is the one on the left.
    EXPECT_NEAR(b.x - a.x, 1.34f, 1e-3f);
    EXPECT_NEAR(a.x, -0.67f, 1e-3f);
    EXPECT_NEAR(b.z, a.z, 1e-3f);
    EXPECT_TRUE(Near(copy->GetComponent<Rigidbody>()->velocity(), Body()->velocity()));
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, 10}));
    EXPECT_TRUE(skills->doubleParticleSystem->isPlaying());

    // A plain physical ball: its body and collider, nothing of the ball's own.
    EXPECT_EQ(copy->GetComponent<IBall>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Engine::AudioSource>(), nullptr);
    // Inactive colliders are counted as well, so a second one hidden in the copy would not pass.
    EXPECT_EQ(copy->GetComponentsInChildren<Engine::Collider>(true).size(), 1u);
    EXPECT_EQ(ball->onPinHit.Count(), pinHandlers);
    EXPECT_EQ(Engine::FindObjectsByType<IBall>().size(), 1u);

    // Waits for the weak reference to turn null, which happens when the copy is destroyed. The
    // limit of 300 steps keeps a copy that stays from hanging the test.
    ASSERT_TRUE(world.StepUntil([&] { return skills->DoubleCopy() == nullptr; }, 60 * 5));
    EXPECT_NEAR(Engine::Time::time() - t0, 3.0f, 0.05f);
}

TEST_F(SkillManagerTest, ALaneDestroyedAfterTheThrowNeitherGrowsNorSplitsTheBall) {
    NewLane(0);
    Pick(SkillType::Grow, 2);
    Pick(SkillType::Double, 1);
    Body()->SetVelocity({0, 0, 10});
    ball->onBallThrow.Invoke();
    // Earlier than both delays, 0.5 s for Grow and 1 s for Double, so both calls are still pending
    // when the lane goes. The advance below passes both.
    world.Advance(0.3f);
    Engine::Destroy(laneObject.Get());
    world.Advance(2);
    EXPECT_TRUE(Near(ball->transform()->localScale(), Vector3::one()));
    // The ball's own body is the only one left, so no copy was made.
    EXPECT_EQ(Engine::FindObjectsByType<Rigidbody>().size(), 1u);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(SkillManagerTest, AMissingParticleSystemIsLoggedOnceAndSkipped) {
    NewLane(0);
    // No particle system is assigned for Nitro, so each accepted hit goes through the warning
    // path.
    Pick(SkillType::Nitro, 2);
    Body()->SetVelocity({0, 0, 1});
    ball->onPinHit.Invoke({0, 1, 1});
    world.Advance(2.1f);
    ball->onPinHit.Invoke({0, 1, 1});
    EXPECT_EQ(LogCount("SkillManager: no particle system for Nitro"), 1);
    // 1 doubled by each of the two hits: the missing system stops neither of them, although the
    // warning came once.
    EXPECT_TRUE(Near(Body()->velocity(), {0, 0, 4}));
}

}  // namespace
