/*
 * Runs the registered lane and map templates in a simulated physics world and checks what the
 * ball, the pins and the lane objects do there. The fixture registers the content and creates the
 * round's managers; SetUpLane then builds a ball, a local player and a lane on a chosen map, and
 * Bowl throws and waits. Results are read from the scene after a number of fixed steps, so the
 * step counts are part of each test. Tests that try several maps destroy one and step once before
 * creating the next. FunfairTest adds helpers for the map with the most moving parts.
 */
#include "content/lane/LaneContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/lane/LaneGeometry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/ILaneBall.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/lane/Pin.h"
#include "game/match/lane/PinListener.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/lane/objects/BallBasketTrigger.h"
#include "game/match/lane/objects/DisableBallTrigger.h"
#include "game/match/lane/objects/EffectZone.h"
#include "game/match/lane/objects/FinishLineTrigger.h"
#include "game/match/lane/objects/GarbageCollector.h"
#include "game/match/lane/objects/Gravity.h"
#include "game/match/lane/objects/LaneGate.h"
#include "game/match/lane/objects/LaneMiscTrigger.h"
#include "game/match/lane/objects/Mine.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Round.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/match/round/scenery/DelayedAnimation.h"
#include "game/match/round/scenery/ObjectRotate.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/match/round/scenery/RopeController.h"
#include "game/match/round/scenery/TriggerVideo.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Content::Lane::LaneGeometry;
using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Transform;
using Engine::Vector3;

// The player's usual throw: a swipe of 450 px gives the force 870.6 on the ball of mass 18
// (the throw's force range is 746.2 to 995.0), about 48 units per second.
constexpr float kBallMass = 18;
constexpr float kUsualForce = 870.6f;
// The step counts in the tests turn into seconds through this: 50 steps are one second, 200 are
// four.
constexpr float kStep = 0.02f;  // one physics step per test frame

// A participant's ball as the lane sees it: a heavy sphere the test throws and resets.
class ThrowBall : public IBall, public ILaneBall {
public:
    Rigidbody* rb = nullptr;
    Engine::Ref<Transform> spawn;

    // The calls the lane or round may make that have no bearing on these tests do nothing;
    // SetSpawnpoint is the one that acts.
    void InitPlayer(const std::shared_ptr<OnlinePlayer>&) override {}
    void SetInteractable(bool) override {}
    void SetEnabled(bool, bool) override {}
    void Reset(float, bool) override {}
    void SetLane(::Lane*) override {}
    void SetBallType(BallType) override {}
    void SetSpawnpoint(Transform* t) override {
        // The ball moves to the new spawn point at once, so a lane that hands out its point also
        // brings the ball there.
        spawn = t;
        Place();
    }

    // Thrown from `sideways` beside the spawn point, straight down the lane.
    void Throw(float sideways, float force) {
        // A spawn point must have been set before this, as it is read without a check. The ball is
        // put in place while still kinematic, then released, because an impulse has no effect on a
        // kinematic body.
        transform()->SetPosition(spawn->position() + Vector3(sideways, 0, 0));
        rb->SetIsKinematic(false);
        rb->AddForce(Vector3(0, 0, force), Engine::ForceMode::Impulse);
        // The throw is announced after the impulse, so listeners find the ball already released.
        onBallThrow.Invoke();
    }
    void EndThrow() {
        // Listeners hear of the reset while the ball still lies where the throw left it; it goes
        // back to the spawn point afterwards.
        onReset.Invoke();
        Place();
    }

private:
    void Place() {
        // Until the lane has given a spawn point the ball stays where it was built.
        if (!spawn) return;
        // The speeds are cleared while the body is dynamic and it is frozen afterwards, so nothing
        // of the last throw is carried into the next.
        if (rb->isKinematic()) rb->SetIsKinematic(false);
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
        rb->SetIsKinematic(true);
        transform()->SetPosition(spawn->position());
    }
};

ThrowBall* BuildBall() {
    GameObject* go = GameObject::Create("Ball");
    go->tag = "Ball";
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(kBallMass);
    // The ball hangs still at its spawn point until Throw releases it.
    rb->SetIsKinematic(true);
    // At about 48 units per second the ball covers 0.97 units in a step of 0.02 s, almost its own
    // diameter of 1. Checking only the end of each step could let it jump past a pin.
    rb->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    GameObject* model = GameObject::Create("BallModel");
    model->transform()->SetParent(go->transform(), false);
    GameObject* leaf = GameObject::Create("BallCollider");
    // The collider sits two levels below the body, and both carry the tag, so code that looks at
    // the collider's object and code that looks at the body's object each see a ball.
    leaf->tag = "Ball";
    leaf->transform()->SetParent(model->transform(), false);
    auto* sphere = leaf->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    auto surface = std::make_shared<Engine::PhysicMaterial>("Ball");
    surface->dynamicFriction = surface->staticFriction = 0.2f;
    sphere->SetSharedMaterial(surface);
    auto* ball = go->AddComponent<ThrowBall>();
    ball->rb = rb;
    return ball;
}

class LaneContentTest : public ShellTesting::ShellTest {
protected:
    LaneContentTest() {
        Engine::RegisterPhysicsHooks();
        // The name code's clock is pinned to one value, so nothing drawn from it changes between
        // runs. This is a global setting, and the destructor clears it for the tests that follow.
        PlayerName::Testing::SetLocalTicksSource([] { return int64_t{638400000000000000}; });
        // The templates have to be registered before SetUpLane instantiates the lane by name.
        Content::Lane::RegisterLaneContent();
        Engine::World::BuildScope scope;
        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        multiplayer = rm->AddComponent<Multiplayer>();
        score = GameObject::Create("ScorePanel")->AddComponent<Score>();
        GameObject* sound = GameObject::Create("AudioManager");
        audio = sound->AddComponent<AudioManager>();
        audio->audioSource = sound->AddComponent<Engine::AudioSource>();
        audio->knockSounds = {Engine::AudioClip::CreateTone("knock1", 320, 0.4f),
                              Engine::AudioClip::CreateTone("knock2", 360, 0.4f)};
    }
    ~LaneContentTest() override { PlayerName::Testing::SetLocalTicksSource(nullptr); }

    // The local player's lane on `map`, its rack settled and listening.
    void SetUpLane(const std::string& map, Vector3 at = Vector3::zero()) {
        // Each call makes a new ball, player and lane and points the fixture's members at them.
        // Objects from an earlier call stay in the world until the test destroys them, so a test
        // that needs the earlier lane must keep its own pointer.
        ball = BuildBall();
        player = std::make_shared<OnlinePlayer>();
        player->playerName = "You";
        player->isLocalPlayer = true;
        player->connected = true;
        player->ball = ball;
        multiplayer->players = {player};
        GameObject* go = Engine::Templates::Instantiate(Content::Lane::kLaneTemplate, at,
                                                        Engine::Quaternion::identity());
        lane = go->GetComponent<::Lane>();
        frames = go->GetComponent<FrameManager>();
        pins = go->GetComponent<PinListener>();
        LaneSettings settings;
        settings.player = player;
        // The same map is listed twice, so there is another one to bring in when the first frame
        // ends.
        settings.maps = {{map}, {map}};
        settings.isPlayerLane = true;
        lane->Init(settings, nullptr, nullptr);
        lane->StartPhase(2);
        Steps(50);  // the rack settles and starts counting
    }
    void Steps(int n) { world.Step(n, kStep); }

    // Pins of the rack that are down, judged from their pose alone: tipped past 45 degrees,
    // or off their settled height.
    int ToppledPins() const {
        // This works from the scene and not from the listener's lists, which makes it an
        // independent check on the count. Fallen pins still hang under pinParent until the throw
        // ends, so call it before EndThrow.
        int n = 0;
        for (Transform* child : pins->pinParent->children()) {
            Pin* pin = child->gameObject()->GetComponent<Pin>();
            // The dot product is the cosine of the tilt: 1 for an upright pin, 0 for one lying
            // flat, and about 0.707 at the 45 degree limit.
            const float tilt = Vector3::Dot(child->up(), Vector3::up());
            const float y = child->position().y;
            if (tilt < std::cos(45 * Engine::Mathf::Deg2Rad) || y > pin->spawnY + 0.04f ||
                y < pin->spawnY - 0.05f)
                ++n;
        }
        return n;
    }
    // Throws and lets the pins come to rest; the pins counted in the frame.
    int Bowl(float sideways, float force = kUsualForce) {
        // The throw is not ended here, so the fallen pins are still in the scene for ToppledPins;
        // the caller calls EndThrow when it wants the frame to move on.
        ball->Throw(sideways, force);
        Steps(200);
        return pins->fallenPinCount;
    }

    // The raw pointers do not own their objects, which belong to the world. The first four are set
    // by the constructor, the rest by SetUpLane and null until then.
    RoundManager* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    Score* score = nullptr;
    AudioManager* audio = nullptr;
    ThrowBall* ball = nullptr;
    std::shared_ptr<OnlinePlayer> player;
    ::Lane* lane = nullptr;
    FrameManager* frames = nullptr;
    PinListener* pins = nullptr;
};

TEST_F(LaneContentTest, ABallAtTheHeadPinTopplesPinsThatTheListenerCountsIntoTheFrame) {
    SetUpLane(Content::Lane::kMapClassic);
    ASSERT_EQ(pins->PinCount(), 10);
    ASSERT_EQ(pins->fallenPinCount, 0);  // the rack settled without a count

    ball->Throw(0, kUsualForce);
    bool knocked = false;  // a knock sounded on this, the local player's, lane
    // Stepping one at a time lets the sound be caught while it plays; a single call for 200 steps
    // would show just the end state.
    for (int k = 0; k < 200; ++k) {
        Steps(1);
        // A pin that falls moves from one list to the other, so both are searched. Entries may be
        // null and are skipped.
        for (const auto& pin : pins->pins)
            if (pin && pin->audioSource->isPlaying()) knocked = true;
        for (const auto& pin : pins->fallenPins)
            if (pin && pin->audioSource->isPlaying()) knocked = true;
    }
    const int toppled = ToppledPins();
    // Without this, a ball that missed the rack would let the comparisons below pass with zeros.
    EXPECT_GT(toppled, 0);
    EXPECT_EQ(pins->fallenPinCount, toppled);
    EXPECT_EQ(pins->PinCount(), 10 - toppled);
    // The same number has to show up in the frame, in the player's score and on the score panel.
    EXPECT_EQ(frames->currentFrameFallenPinCount, toppled);
    EXPECT_EQ(player->score, toppled);
    EXPECT_EQ(score->PlayerScore(), toppled);
    EXPECT_TRUE(knocked);

    // The throw ends: the fallen pins are cleared, the standing ones wait for the second ball.
    ball->EndThrow();
    Steps(2);
    EXPECT_EQ(pins->pinParent->childCount(), 10 - toppled);
    // With 7 pins down, 3 are left and the index is 1 for the second ball. With all 10 down the
    // frame is over and the index is back at 0.
    EXPECT_EQ(frames->BallThrowIndex(), toppled == 10 ? 0 : 1);
}

TEST_F(LaneContentTest, AThrowIntoThePocketStrikesAndPoorThrowsLeavePins) {
    struct Case {
        const char* name;
        std::vector<float> sideways;  // from the head pin's line
        int minimum;                  // fewest pins any of them may knock
        int maximum;
        int strikes;  // strikes at least among them
    };
    // The strike column is a lower bound alone. It is the maximum that rules strikes out, as in
    // the head-on row, where 9 means that at least one pin must stay.
    const Case cases[] = {
        {"into the pocket, either side", {0.3f, 0.35f, 0.4f, -0.35f, -0.4f}, 9, 10, 4},
        {"head on: a split of the back pins stays", {0.0f}, 4, 9, 0},
        {"on the rack's edge", {1.8f, -1.8f}, 1, 5, 0},
        {"in the gutter", {2.9f, -2.9f}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int strikes = 0;
        for (float x : c.sideways) {
            SCOPED_TRACE(x);
            multiplayer->players.clear();
            // Every throw gets its own lane and fresh rack, so a result never depends on the throw
            // before it.
            SetUpLane(Content::Lane::kMapClassic);
            const int counted = Bowl(x);
            EXPECT_EQ(counted, ToppledPins());
            EXPECT_GE(counted, c.minimum);
            EXPECT_LE(counted, c.maximum);
            strikes += counted == 10 ? 1 : 0;
            // The lane and ball are removed and one step is run, so they are out of the way when
            // the next ones are built at the same place.
            Engine::Destroy(lane->gameObject());
            Engine::Destroy(ball->gameObject());
            Steps(1);
        }
        EXPECT_GE(strikes, c.strikes);
    }
}

TEST_F(LaneContentTest, AStrikeEndsTheFrameAndTheNextMapBringsAFullRack) {
    SetUpLane(Content::Lane::kMapClassic);
    // The offset 0.35 is one of the pocket throws tried above. An assertion is used because the
    // rest of the test makes no sense without a strike.
    ASSERT_EQ(Bowl(0.35f), 10);
    ball->EndThrow();
    EXPECT_EQ(player->score, 10);
    EXPECT_TRUE(frames->previousFrameWasStrike);
    // The second map of the phase slides in, then its rack stands and settles uncounted.
    Steps(80);
    EXPECT_EQ(pins->PinCount(), 10);
    EXPECT_EQ(pins->fallenPinCount, 0);
    // The new map has finished its slide when it stands exactly at the lane's position, here the
    // origin.
    EXPECT_EQ(lane->currentMap->transform()->position(), Vector3::zero());
    // Two more seconds would bring out a pin that tips over late or is counted while settling.
    Steps(100);
    EXPECT_EQ(pins->fallenPinCount, 0);
    EXPECT_EQ(frames->currentFrameFallenPinCount, 0);
}

TEST_F(LaneContentTest, EveryRackStandsStillUntilItIsHit) {
    struct Case {
        const char* map;
        int pins;
    };
    const Case cases[] = {
        {Content::Lane::kMapClassic, 10},    {Content::Lane::kMapBumpers, 10},
        {Content::Lane::kMapNarrow, 10},     {Content::Lane::kMapRamp, 10},
        {Content::Lane::kMapSlalom, 10},     {Content::Lane::kMapCans, 10},
        {Content::Lane::kMapCanPyramid, 10}, {Content::Lane::kMapPoolRack, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        multiplayer->players.clear();
        // The lane stands 40 units to the side, so the racks are also checked away from the
        // origin.
        SetUpLane(c.map, {40, 0, 0});
        EXPECT_EQ(pins->PinCount(), c.pins);
        Steps(250);  // five seconds
        EXPECT_EQ(pins->fallenPinCount, 0);
        EXPECT_EQ(pins->PinCount(), c.pins);
        Engine::Destroy(lane->gameObject());
        Engine::Destroy(ball->gameObject());
        Steps(1);
    }
}

TEST_F(LaneContentTest, TheMapsCarryTheirSurfaces) {
    using G = LaneGeometry;
    struct Probe {
        const char* map;
        Vector3 from;  // straight down from here, lane at the origin
        float height;
        const char* tag;
    };
    // The three ramp probes show its profile: the crest at z 37 is 0.5 high, and 4.5 units before
    // and after it the surface is at 0.25. On the narrow map the same x of 2 is gutter at z 30 and
    // full lane at z 66, since only the approach is narrowed.
    const Probe probes[] = {
        {Content::Lane::kMapClassic, {0, 5, 30}, 0, "Alley"},
        {Content::Lane::kMapClassic, {3.0f, 5, 30}, -G::kGutterDepth, "Ground"},
        {Content::Lane::kMapClassic, {0, 5, 80}, -G::kPitDepth, "Ground"},
        {Content::Lane::kMapClassic, {0, 5, G::kHeadPinZ - 1}, 0, "Alley"},
        {Content::Lane::kMapNarrow, {2.0f, 5, 30}, -G::kGutterDepth, "Ground"},
        {Content::Lane::kMapNarrow, {2.0f, 5, 66}, 0, "Alley"},
        {Content::Lane::kMapRamp, {0, 5, 32.5f}, 0.25f, "Alley"},
        {Content::Lane::kMapRamp, {0, 5, 37}, 0.5f, "Alley"},
        {Content::Lane::kMapRamp, {0, 5, 41.5f}, 0.25f, "Alley"},
        {Content::Lane::kMapBumpers, {2.67f, 5, 30}, 0.5f, "Untagged"},
        {Content::Lane::kMapSlalom, {1.35f, 5, 18}, 1.5f, "Untagged"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.map) + " at z " + std::to_string(p.from.z));
        GameObject* map = Engine::Templates::Instantiate(p.map);
        Steps(1);
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::Physics::Raycast(p.from, Vector3::down(), hit, 20));
        EXPECT_NEAR(hit.point.y, p.height, 0.02f);
        EXPECT_EQ(hit.collider->gameObject()->tag, p.tag);
        // This local hides the fixture's member of the same name: here it is the map's Round, not
        // the RoundManager.
        Round* round = map->GetComponent<Round>();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->spawnPoint->position(), Vector3(0, G::kBallSpawnHeight, 0));
        EXPECT_EQ(round->pinSpawnPoint->position(), Vector3(0, 0, G::kHeadPinZ));
        // The maps all stand at the origin, so one left behind could catch the next probe's ray.
        Engine::Destroy(map);
        Steps(1);
    }
}

TEST_F(LaneContentTest, EveryMapEndsTheThrowAndTheNewerMapsCarryTheirObjects) {
    struct Expect {
        const char* map;
        int baskets, zones, gates, mines;
    };
    // The figures match the map shapes: a basket and a conveyor for the hoops, a jump pad, a water
    // stretch and two currents for the waterway, a gate and two mines for the giant gate. The
    // hundred-pin map is not listed, because it asks for the special finish line that the check
    // below excludes.
    const Expect maps[] = {
        {Content::Lane::kMapClassic, 0, 0, 0, 0},    {Content::Lane::kMapBumpers, 0, 0, 0, 0},
        {Content::Lane::kMapNarrow, 0, 0, 0, 0},     {Content::Lane::kMapRamp, 0, 0, 0, 0},
        {Content::Lane::kMapSlalom, 0, 0, 0, 0},     {Content::Lane::kMapCans, 0, 0, 0, 0},
        {Content::Lane::kMapCanPyramid, 0, 0, 0, 0}, {Content::Lane::kMapPoolRack, 0, 0, 0, 0},
        {Content::Lane::kMapHoops, 1, 1, 0, 0},      {Content::Lane::kMapWaterway, 0, 4, 0, 0},
        {Content::Lane::kMapGiantGate, 0, 0, 1, 2},  {Content::Lane::kMapFunfair, 0, 0, 0, 0},
    };
    for (const Expect& e : maps) {
        SCOPED_TRACE(e.map);
        GameObject* map = Engine::Templates::Instantiate(e.map);
        ASSERT_NE(map, nullptr);
        // Passing true also finds components on inactive objects, so an object that starts
        // switched off is still counted.
        auto lines = map->GetComponentsInChildren<FinishLineTrigger>(true);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FALSE(lines[0]->isSpecialGameMode);
        EXPECT_EQ(map->GetComponentsInChildren<GarbageCollector>(true).size(), 6u)
            << "both gutters, both sides, behind and below";
        EXPECT_EQ(map->GetComponentsInChildren<BallBasketTrigger>(true).size(), e.baskets);
        EXPECT_EQ(map->GetComponentsInChildren<EffectZone>(true).size(), e.zones);
        EXPECT_EQ(map->GetComponentsInChildren<LaneGate>(true).size(), e.gates);
        EXPECT_EQ(map->GetComponentsInChildren<Mine>(true).size(), e.mines);
        Engine::Destroy(map);
        Steps(1);
    }
}

// The Sticky skill's surfaces: the approach of the maps that lift the ball (and the ramp), on
// the "Sticky" layer; the rest of the maps, and every pin deck, on none.
TEST_F(LaneContentTest, TheStickyLayerLiesUnderTheBallOnlyWhereAMapLiftsIt) {
    const int mask = Engine::LayerMask::GetMask({SkillManager::kStickyLayer});
    // A mask of zero would match no layer, and the probes that expect no hit would then pass
    // without proving anything.
    ASSERT_NE(mask, 0);
    struct Probe {
        const char* map;
        float z;
        bool sticky;
    };
    const Probe probes[] = {
        {Content::Lane::kMapRamp, 20, true},     {Content::Lane::kMapRamp, 37, true},
        {Content::Lane::kMapWaterway, 14, true}, {Content::Lane::kMapGiantGate, 34, true},
        {Content::Lane::kMapClassic, 30, false}, {Content::Lane::kMapHoops, 30, false},
        {Content::Lane::kMapRamp, 70, false},    {Content::Lane::kMapGiantGate, 70, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.map) + " at z " + std::to_string(p.z));
        GameObject* map = Engine::Templates::Instantiate(p.map);
        Steps(1);
        // The mask makes the ray ignore other layers. A miss therefore means that no sticky
        // surface lies there, not that there is no floor.
        EXPECT_EQ(Engine::Physics::Raycast({0, 2, p.z}, Vector3::down(), 5, mask), p.sticky);
        Engine::Destroy(map);
        Steps(1);
    }
}

TEST_F(LaneContentTest, PoolBallsCountWhenTheyDropIntoThePit) {
    SetUpLane(Content::Lane::kMapPoolRack);
    const int counted = Bowl(0.2f);
    int inPit = 0;
    // A ball has no upright pose to lose, so ToppledPins would say little here; lying well below
    // the lane surface is the test instead.
    for (Transform* child : pins->pinParent->children())
        if (child->position().y < -0.5f) ++inPit;
    EXPECT_GT(counted, 0);
    EXPECT_EQ(counted, inPit);
    EXPECT_EQ(frames->currentFrameFallenPinCount, counted);
}

// ---- Map_Funfair ----

class FunfairTest : public LaneContentTest {
protected:
    GameObject* Map() {
        GameObject* map = Engine::Templates::Instantiate(Content::Lane::kMapFunfair);
        // An expectation is used because the fatal assertions of the test library need a function
        // returning void. The pointer may be null after a failure.
        EXPECT_NE(map, nullptr);
        return map;
    }
    static Rigidbody* Probe(Vector3 at, Vector3 velocity) {
        GameObject* go = GameObject::Create("Probe");
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(18);
        // Without gravity the probe flies straight at the given velocity until it meets something.
        // Its mass and radius are those of the thrown ball.
        rb->SetUseGravity(false);
        go->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        rb->SetVelocity(velocity);
        return rb;
    }
    static bool Locked(PinListener* listener) {
        // An empty rack counts as not locked, and so does a missing pin or one without a body;
        // otherwise a rack that was never built would pass as held.
        if (listener->pins.empty()) return false;
        for (const auto& pin : listener->pins)
            if (!pin || !pin->rb || !pin->rb->isKinematic()) return false;
        return true;
    }
};

TEST_F(FunfairTest, TheTrapdoorStopsDrivingTheBallThatRollsIntoIt) {
    Map();
    // A hooking ball rolling down the lane's right edge.
    Ball* ball = LaneTesting::BuildBallRig<Ball>("Ball", {1.5f, 0.5f, 32});
    ball->isThrown = true;
    ball->isCurve = true;
    ball->curveFactor = 3;
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({0, 0, 8});
    // At 8 units per second, 10 steps take it about 1.6 units down the lane, with the hook already
    // at work.
    Steps(10);
    ASSERT_TRUE(ball->IsEnabled()) << "not at the trapdoor yet";
    const float pushed = rb->velocity().x;
    EXPECT_GT(pushed, 0.3f) << "the hook drives it";
    int steps = 0;
    // The limit of 100 steps, two seconds, ends the loop if the ball is never switched off; the
    // assertion after it then reports where the ball got to.
    while (ball->IsEnabled() && steps < 100) {
        Steps(1);
        ++steps;
    }
    ASSERT_FALSE(ball->IsEnabled())
        << "switched off at the trapdoor; the ball is at " << ball->transform()->position().x
        << ", " << ball->transform()->position().y << ", " << ball->transform()->position().z;
    const float atTheDoor = rb->velocity().x;
    Steps(10);
    // The sideways speed may fall through friction but must not grow, as it would if the hook
    // still pushed.
    EXPECT_LE(rb->velocity().x, atTheDoor + 1e-3f) << "nothing drives it any more";
}

TEST_F(FunfairTest, TheRackStandsLockedUntilTheBallPassesItsKeyAndOnlyItsOwnLaneIsFreed) {
    SetUpLane(Content::Lane::kMapFunfair, {8, 0, 0});
    // The second SetUpLane points the members at a new lane, so the first lane's listener is kept
    // here. The two lanes stand 8 units apart and use the same map.
    PinListener* neighbour = pins;
    SetUpLane(Content::Lane::kMapFunfair);
    ASSERT_TRUE(Locked(pins));
    ASSERT_TRUE(Locked(neighbour));
    auto* key = lane->currentMap->GetComponentInChildren<LaneMiscTrigger>(true);
    ASSERT_NE(key, nullptr);
    // Into the pocket, beside the spinner.
    ball->Throw(0.35f, kUsualForce);
    Steps(150);
    EXPECT_TRUE(key->isTriggered);
    EXPECT_TRUE(Locked(neighbour)) << "the other lane's rack stays held";
    EXPECT_GT(pins->fallenPinCount, 0) << "the freed rack falls to the ball";
}

TEST_F(FunfairTest, TheCrateFallsTwiceAsFastAsTheWorldPullsIt) {
    GameObject* map = Map();
    Steps(2);
    auto* crate = map->transform()->Find("Crate")->gameObject();
    auto* rb = crate->GetComponent<Rigidbody>();
    ASSERT_NE(crate->GetComponent<Gravity>(), nullptr);
    // The body's own gravity is off, so the Gravity component has to supply the pull.
    EXPECT_FALSE(rb->useGravity());
    // The crate is lifted high above the lane so that it meets nothing while its fall is measured.
    rb->transform()->SetPosition({-1.4f, 30, 42});
    rb->SetVelocity(Vector3::zero());
    Steps(1);
    // The first speed is read after one step, when the pull is already acting. The change over the
    // next 10 steps, divided by 0.2 s, is the acceleration.
    const float v0 = rb->velocity().y;
    Steps(10);
    const float fall = -(rb->velocity().y - v0) / (10 * kStep);
    // This bound alone rules out ordinary gravity; the next line ties the value to the configured
    // factor within five percent of gravity.
    EXPECT_GT(fall, 1.5f * LaneGeometry::kGravity);
    EXPECT_NEAR(fall, LaneGeometry::kFunfairCrateGravity * LaneGeometry::kGravity,
                0.05f * LaneGeometry::kGravity);
}

TEST_F(FunfairTest, TheSpinnerTurnsTwentyDegreesAFrameUntilItsFirstHit) {
    GameObject* map = Map();
    auto* spin = map->GetComponentInChildren<ObjectRotate>(true);
    ASSERT_NE(spin, nullptr);
    Transform* t = spin->transform();
    Steps(1);
    for (int i = 0; i < 3; ++i) {
        const Engine::Quaternion before = t->rotation();
        Steps(1);
        // Taking out the earlier rotation leaves the turn of this frame alone, in the spinner's
        // own axes. Its angle from the identity is then the 20 degrees.
        const Engine::Quaternion turn = Engine::Quaternion::Inverse(before) * t->rotation();
        EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::identity(), turn), 20, 0.5f);
        // About its own x axis, its front edge coming up.
        EXPECT_NEAR((turn * Vector3::right()).x, 1, 1e-3f) << "frame " << i;
        EXPECT_GT((turn * Vector3::forward()).y, 0) << "frame " << i;
    }
    // A ball rolled into the paddles stops the wheel for good.
    Probe({LaneGeometry::kFunfairSpinnerX, 0.5f, LaneGeometry::kFunfairSpinnerZ - 3}, {0, 0, 8})
        ->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    int frames = 0;
    while (!spin->hasCollided && frames < 60) {
        Steps(1);
        ++frames;
    }
    ASSERT_TRUE(spin->hasCollided);
    const Engine::Quaternion stopped = t->rotation();
    Steps(20);
    // A wheel still turning 20 degrees a frame would have gone 400 degrees in 20 frames and stand
    // 40 degrees off, so a full turn cannot hide the movement.
    EXPECT_NEAR(Engine::Quaternion::Angle(stopped, t->rotation()), 0, 0.5f);
}

TEST_F(FunfairTest, TheScreenShrinksAwayWithinAQuarterSecondAndItsRopesFollow) {
    GameObject* map = Map();
    Steps(2);
    GameObject* screen = map->GetComponentInChildren<TriggerVideo>(true)->gameObject();
    auto ropes = map->GetComponentsInChildren<RopeController>(true);
    ASSERT_EQ(ropes.size(), 2u);
    // Index 2 is the last of the rope's three points, the end tied to the screen.
    const Vector3 hung = ropes[0]->lineRenderer->GetPosition(2);
    EXPECT_EQ(ropes[0]->lineRenderer->positionCount(), 3);
    EXPECT_GT(hung.y, 2.5f) << "the rope ends at the screen's top corner";
    Probe({0, 0.6f, LaneGeometry::kFunfairScreenZ - 1}, {0, 0, 20});
    int frames = 0;
    // The loop stops at the first sign of shrinking, so the screen can be seen still active before
    // it goes.
    while (screen->transform()->localScale().x > 0.999f && frames < 30) {
        Steps(1);
        ++frames;
    }
    ASSERT_LT(frames, 30) << "the ball's entry starts the shrink";
    EXPECT_TRUE(screen->activeSelf()) << "still shrinking";
    // The small margin puts the check just past the end of the shrink.
    world.Advance(TriggerVideo::kShrinkDuration + 0.05f);
    // The screen is switched off rather than destroyed, so the ropes can still be read afterwards.
    EXPECT_FALSE(screen->activeSelf());
    Steps(1);
    const Vector3 followed = ropes[0]->lineRenderer->GetPosition(2);
    EXPECT_LT(followed.y, hung.y - 1) << "the rope's end went with the corner";
}

TEST_F(FunfairTest, ThePennantStartsSwingingOnceTheMapHasRisen) {
    Engine::RegisterRenderHooks();
    GameObject* map = Map();
    auto* delayed = map->GetComponentInChildren<DelayedAnimation>(true);
    ASSERT_NE(delayed, nullptr);
    Engine::Animator* animator = delayed->animator.Get();
    ASSERT_NE(animator, nullptr);
    Steps(1);
    EXPECT_FALSE(animator->enabled());
    // With the single step before it, this stops 0.08 s short of the delay, where the animator
    // must still be off. The later advance of 0.6 s ends 0.52 s past it, leaving time for the
    // swing to change the angle.
    world.Advance(LaneGeometry::kFunfairPennantDelay - 0.1f);
    EXPECT_FALSE(animator->enabled());
    const float still = animator->transform()->localEulerAngles().z;
    world.Advance(0.6f);
    EXPECT_TRUE(animator->enabled());
    EXPECT_NE(animator->transform()->localEulerAngles().z, still);
}

TEST_F(FunfairTest, TheMirrorOnTheLocalLaneTakesTheScenesReflectionCamera) {
    GameObject* hubObject = GameObject::Create("GameManager");
    auto* hub = hubObject->AddComponent<GameManager>();
    GameObject* mirrorCamera = GameObject::Create("ReflectionCamera");
    auto* camera = mirrorCamera->AddComponent<Engine::Camera>();
    // The camera starts switched off, so finding it on after the lane is built shows that the
    // mirror did it.
    mirrorCamera->SetActive(false);
    hub->ReflectionCamera = mirrorCamera;
    SetUpLane(Content::Lane::kMapFunfair);
    auto* mirror = lane->currentMap->GetComponentInChildren<PlanarReflection>(true);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->ReflectionCamera.Get(), camera);
    EXPECT_TRUE(mirrorCamera->activeSelf());
    const auto shown = mirror->GetComponent<Engine::Renderer>()->sharedMaterial()->mainTexture();
    ASSERT_TRUE(mirror->ReflectionRenderTexture);
    // The cast brings both sides to the base texture type, so the comparison is about the same
    // object and not equal contents.
    EXPECT_EQ(shown.get(), static_cast<Engine::Texture*>(mirror->ReflectionRenderTexture.get()))
        << "the strip shows it";

    // An opponent's lane on the same map leaves the camera alone.
    mirrorCamera->SetActive(false);
    GameObject* other = Engine::Templates::Instantiate(Content::Lane::kLaneTemplate, {8, 0, 0},
                                                       Engine::Quaternion::identity());
    auto opponent = std::make_shared<OnlinePlayer>();
    opponent->ball = BuildBall();
    LaneSettings settings;
    settings.player = opponent;
    settings.maps = {{Content::Lane::kMapFunfair}};
    // Besides the player and position, this flag is what sets the lane apart from the local one.
    settings.isPlayerLane = false;
    other->GetComponent<::Lane>()->Init(settings, nullptr, nullptr);
    auto* theirs =
        other->GetComponent<::Lane>()->currentMap->GetComponentInChildren<PlanarReflection>(true);
    ASSERT_NE(theirs, nullptr);
    EXPECT_FALSE(theirs->ReflectionCamera);
    EXPECT_FALSE(mirrorCamera->activeSelf());

    // The next map of the local lane rises before the mirror's map goes: the camera stays on
    // for the new mirror, and goes off with the last one.
    mirrorCamera->SetActive(true);
    lane->MapTransition({Content::Lane::kMapFunfair}, 0.5f);
    // Sixty steps are 1.2 s, enough for the 0.5 s transition to finish and the old map to go.
    Steps(60);
    EXPECT_TRUE(mirrorCamera->activeSelf());
    // The classic map has no mirror, so after this change nothing on the local lane needs the
    // camera.
    lane->MapTransition({Content::Lane::kMapClassic}, 0.5f);
    Steps(60);
    EXPECT_FALSE(mirrorCamera->activeSelf());
}

}  // namespace
