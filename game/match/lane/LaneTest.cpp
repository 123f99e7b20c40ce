/*
 * Exercises a lane built from the TestLane template together with its real frame, pin and skill
 * components, while ball and camera are test doubles that record their calls as text. Tests drive
 * it as a match would, by invoking the round's events and throwing the ball, then step the
 * simulated world and compare map, rack and recorded calls. Timing checks measure simulated
 * seconds through UntilRacked. Expected subscriber counts include listeners other than the lane,
 * such as the score panel.
 */
#include "game/match/lane/Lane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/shell/GameManager.h"

namespace {

using namespace LaneTesting;

// Away from the origin, so a map or rack placed at the world's zero point instead of the lane
// would fail the checks.
const Vector3 kLanePosition{16, 0, 0};

// The pointers refer to the lane made last. A test that builds a second lane loses its quick
// access to the first, which stays in the scene.
class LaneComponentTest : public LaneTest {
protected:
    // Created before any lane, because Init looks for the camera while it runs.
    LaneComponentTest() { camera = GameObject::Create("Camera")->AddComponent<TestCamera>(); }

    // Builds the lane and fills the settings without calling Init, so a test can choose the
    // overload. Id 0 is the local player and any other id an opponent. Maps are appended to
    // settings, so a test that makes another lane must empty settings first or the new lane
    // inherits the old maps.
    Lane* NewLane(int id, std::vector<std::string> maps) {
        ball = NewBall(id == 0 ? "PlayerBall" : "OpponentBall");
        participant = Seat(id, ball);
        GameObject* go = Engine::Templates::Instantiate("TestLane", kLanePosition,
                                                        Engine::Quaternion::identity());
        lane = go->GetComponent<Lane>();
        frames = go->GetComponent<FrameManager>();
        pins = go->GetComponent<PinListener>();
        skills = go->GetComponent<SkillManager>();
        for (const auto& m : maps) settings.maps.push_back({m});
        settings.player = participant;
        settings.isPlayerLane = id == 0;
        settings.ballType = BallType::Puck;
        return lane;
    }
    void InitLeague(int id, std::vector<std::string> maps) {
        NewLane(id, std::move(maps));
        // Passing the notice object as third argument selects the league overload; there is no
        // skill picker.
        lane->Init(settings, nullptr, notif);
    }
    // Instances carry the template's name with "(Clone)".
    static std::string Base(std::string name) {
        // "TestMap1(Clone)" becomes "TestMap1"; a name without the suffix is returned whole.
        const size_t at = name.find("(Clone)");
        return at == std::string::npos ? name : name.substr(0, at);
    }
    std::string MapName() const { return lane->currentMap ? Base(lane->currentMap->name) : "-"; }
    // Counts child objects, so pins that are already cleared still show up until the world has
    // stepped.
    int Rack() const { return pins->pinParent->childCount(); }
    // Seconds until the lane shows `map` at its place with a full rack at the map's pin spot.
    float UntilRacked(const std::string& map, float limit = 3) {
        // Steps the world until all conditions hold and returns the time since the call, not since
        // the map change began. On a timeout it returns -1, which fails the callers' tolerance
        // checks.
        const float start = Engine::Time::time();
        while (Engine::Time::time() - start < limit) {
            // Both counts are needed: ten child objects show the rack exists, and PinCount shows
            // the listener takes all ten as standing.
            if (MapName() == map && Rack() == 10 && pins->PinCount() == 10 &&
                Vector3::Distance(lane->currentMap->transform()->position(), kLanePosition) < 1e-4f)
                return Engine::Time::time() - start;
            world.Step();
        }
        return -1;
    }

    TestCamera* camera = nullptr;
    TestBall* ball = nullptr;
    std::shared_ptr<OnlinePlayer> participant;
    LaneSettings settings;
    Lane* lane = nullptr;
    FrameManager* frames = nullptr;
    PinListener* pins = nullptr;
    SkillManager* skills = nullptr;
};

TEST_F(LaneComponentTest, LeagueInitShowsTheFirstMapAndBindsBallFramesAndPinsInOrder) {
    InitLeague(0, {"TestMap1", "TestMap2", "TestMap3", "TestMap4"});
    // The first map at once, as the lane's child at its place; no re-rack for it, the pins
    // are placed by their own set-up at the map's pin spot.
    EXPECT_EQ(MapName(), "TestMap1");
    EXPECT_EQ(lane->currentMap->transform()->parent(), lane->transform());
    EXPECT_EQ(lane->currentMap->transform()->position(), kLanePosition);
    // Init has used the first map and one of the two map changes a phase allows.
    EXPECT_EQ(lane->mapPackIndex, 1);
    EXPECT_EQ(lane->mapTransitionCountInPhase, 1);
    EXPECT_EQ(lane->lanePosition, kLanePosition);
    EXPECT_EQ(lane->PlayedId(), 0);
    ASSERT_EQ(pins->PinCount(), 10);
    EXPECT_EQ(pins->PinResetPosition(), kLanePosition + Vector3(0, 0, 70));
    // The spawn point comes first because the first map is shown while the settings are being
    // taken, before the ball is bound.
    EXPECT_EQ(ball->calls,
              (std::vector<std::string>{"SetSpawnpoint TestMap1", "SetLane", "Reset 0 false"}));
    EXPECT_EQ(ball->lane.Get(), lane);
    EXPECT_EQ(ball->ballType, BallType::Puck);
    // The 16 matches the x of the lane position, which shows that the position was taken before
    // the camera was set up.
    EXPECT_EQ(camera->calls, (std::vector<std::string>{"InitBall PlayerBall 16"}));
    // Frame scoring hears the ball's reset before the pins do.
    EXPECT_EQ(ball->onReset.Count(), 2u);
    EXPECT_EQ(round->onStartPhase.Count(), 2u);  // the score panel's reset, then the lane
    EXPECT_EQ(round->onMapSelection.Count(), 1u);

    // An opponent's lane: no camera, no score panel.
    camera->calls.clear();
    // Drops the four maps of the first lane, which NewLane would otherwise add to.
    settings = {};
    InitLeague(4, {"TestMap1"});
    EXPECT_TRUE(camera->calls.empty());
    EXPECT_EQ(lane->PlayedId(), 4);
}

TEST_F(LaneComponentTest, APhaseShowsOneMapPerFrameAndOnlyReRacksForTheExtraShots) {
    InitLeague(0, {"TestMap1", "TestMap2", "TestMap3", "TestMap4"});
    world.Step();
    round->onStartPhase.Invoke();
    EXPECT_EQ(ball->calls.back(), "SetEnabled true");
    EXPECT_EQ(frames->phaseFrameCount, 2);

    // Frame 1 ends: map 2 rises from below while map 1 sinks, then the rack is placed.
    ball->Throw(frames, 3);
    ball->Throw(frames, 4);
    EXPECT_EQ(MapName(), "TestMap2");
    EXPECT_EQ(lane->currentMap->transform()->position(), kLanePosition - Vector3(0, 50, 0));
    EXPECT_EQ(Rack(), 10);  // cleared at the end of this frame
    world.Step();
    EXPECT_EQ(Rack(), 0);
    // currentMap already names TestMap2, so the sinking map has to be found among the lane's
    // children.
    Engine::GameObject* oldMap = nullptr;
    for (Transform* child : lane->transform()->children())
        if (Base(child->gameObject()->name) == "TestMap1") oldMap = child->gameObject();
    ASSERT_NE(oldMap, nullptr);
    // The reference turns false once its object is destroyed, which lets the test follow the old
    // map to its end.
    Engine::Ref<GameObject> sinking(oldMap);
    // The full sinking time: the old map is down but still exists, as it is destroyed only 0.6 s
    // after the change began.
    world.Advance(0.5f);
    ASSERT_TRUE(sinking);
    EXPECT_NEAR(sinking->transform()->position().y, -45, 0.5f);
    const float racked = UntilRacked("TestMap2");
    EXPECT_NEAR(racked, 0.6f, 0.05f);  // rises over 0.5 s after 0.5 s, then 0.1 s to the rack
    EXPECT_FALSE(sinking);
    EXPECT_EQ(ball->calls.back(), "SetSpawnpoint TestMap2");
    EXPECT_EQ(lane->mapTransitionCountInPhase, 2);

    // Frame 2 ends with a strike: the extra shots are played on the same map, re-racked.
    ball->Throw(frames, 10);
    world.Step();
    EXPECT_EQ(Rack(), 0);
    EXPECT_NEAR(UntilRacked("TestMap2"), 0.5f, 0.05f);
    EXPECT_EQ(lane->mapPackIndex, 2);

    // The extra shots end the phase.
    ball->Throw(frames, 3);
    ball->Throw(frames, 3);
    EXPECT_EQ(lane->mapTransitionCountInPhase, 0);
    EXPECT_EQ(camera->calls.back(), "SetTravellingMode true false");
    // Only the last two calls matter here; earlier entries come from the throws and the map
    // change.
    const std::vector<std::string> last(ball->calls.end() - 2, ball->calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"SetInteractable false", "SetEnabled false"}));

    // The next phase starts on the next map at once.
    round->onMapSelection.Invoke();
    EXPECT_EQ(MapName(), "TestMap3");
    EXPECT_EQ(lane->currentMap->transform()->position(), kLanePosition);
    world.Step();
    EXPECT_EQ(Rack(), 0);
    EXPECT_NEAR(UntilRacked("TestMap3"), 0.1f, 0.05f);

    // The final maps replace the rest; the round's map selection shows the first at once.
    lane->SetMapMack({{"TestMap4"}, {"TestMap1"}});
    EXPECT_EQ(lane->mapPackIndex, 0);
    // The count stands at 1 after TestMap3. Ending the phase brings it to 0, so TestMap4 appears
    // at once instead of sliding in.
    lane->EndPhase();
    round->onMapSelection.Invoke();
    EXPECT_EQ(MapName(), "TestMap4");
}

// The phase count would still allow a change, but mapPackIndex 1 equals the pack's size of 1, so
// the frame's end falls through to the re-rack with its 0.5 s delay.
TEST_F(LaneComponentTest, WhenTheMapsAreUsedUpEachFrameOnlyReRacks) {
    InitLeague(2, {"TestMap1"});
    world.Step();
    round->onStartPhase.Invoke();
    ball->Throw(frames, 10);
    EXPECT_EQ(MapName(), "TestMap1");
    world.Step();
    EXPECT_EQ(Rack(), 0);
    EXPECT_NEAR(UntilRacked("TestMap1"), 0.5f, 0.05f);
}

TEST_F(LaneComponentTest, SideModeLanesFollowNoRoundEventAndLockTheirPinMass) {
    struct Case {
        const char* name;
        const char* map;
        bool frameProgression;
        float mass;
    };
    const Case cases[] = {
        {"training: every frame re-racks, the phase never ends", "TestMap1", true, 0.5f},
        {"a pattern of more than 1000 places: light pins", "TestHugePatternMap", false, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so players and settings of the previous case are emptied
        // first.
        multiplayer->players.clear();
        settings = {};
        // The lane of the previous case remains in the scene, so the counts are compared with
        // their value just before this lane instead of with fixed numbers.
        const size_t phaseSubscribers = round->onStartPhase.Count();
        const size_t mapSubscribers = round->onMapSelection.Count();
        NewLane(0, {c.map});
        // The flags after the null picker are the pin mass lock, the automatic pin reset and the
        // case's frame progression.
        lane->Init(settings, nullptr, true, true, c.frameProgression);
        EXPECT_EQ(round->onMapSelection.Count(), mapSubscribers);
        EXPECT_EQ(round->onStartPhase.Count(), phaseSubscribers + 1);  // the score panel's only
        EXPECT_EQ(pins->currentPinMass, c.mass);
        // Init has set the mass and then locked it, so this call must change nothing.
        lane->SetPinMass(3);
        EXPECT_EQ(pins->currentPinMass, c.mass);  // locked
        if (!c.frameProgression) continue;

        // With -1 the phase goes on past the usual two frames, which the loop checks with three.
        lane->StartPhase(-1);
        for (int frame = 0; frame < 3; ++frame) {
            // 2 and 2 make an open frame; its end reaches the pins through QuickReset, so the same
            // map gets a fresh rack after 0.5 s.
            ball->Throw(frames, 2);
            ball->Throw(frames, 2);
            world.Step();
            EXPECT_EQ(Rack(), 0);
            EXPECT_NEAR(UntilRacked(c.map), 0.5f, 0.05f);
        }
        EXPECT_EQ(frames->currentFrame, 3);
        // Nothing of this lane listens to the event, so the map must stay.
        round->onMapSelection.Invoke();
        EXPECT_EQ(MapName(), c.map);
    }
}

// Uses an opponent's lane, the case in which the ball is also reset. Two unused maps remain, so a
// map selection that still reached the lane would visibly change the map.
TEST_F(LaneComponentTest, AnEliminatedLaneLeavesPlayForGood) {
    InitLeague(5, {"TestMap1", "TestMap2", "TestMap3"});
    world.Step();
    ball->calls.clear();
    lane->EliminatePlayer();
    EXPECT_EQ(ball->calls, (std::vector<std::string>{"SetEnabled false", "SetInteractable false",
                                                     "Reset 0 true"}));
    world.Step();
    EXPECT_EQ(Rack(), 0);
    // The lane was the only listener on these three events, so they must be empty now.
    EXPECT_EQ(round->onMapSelection.Count(), 0u);
    EXPECT_EQ(frames->onFrameFinished.Count(), 0u);
    EXPECT_EQ(frames->onPhaseFinished.Count(), 0u);
    EXPECT_EQ(ball->onReset.Count(), 1u);  // frame scoring only

    ball->calls.clear();
    // The counts alone could mislead, so the events are fired as well and must reach neither ball
    // nor map.
    round->onStartPhase.Invoke();
    round->onMapSelection.Invoke();
    EXPECT_TRUE(ball->calls.empty());
    EXPECT_EQ(MapName(), "TestMap1");
    // One second is longer than either rack delay (0.1 s and 0.5 s), so a rack still pending would
    // have appeared.
    world.Advance(1);
    EXPECT_EQ(Rack(), 0);
}

TEST_F(LaneComponentTest, WindfallKnocksAStandingPinAtTheLaneEnd) {
    InitLeague(0, {"TestMap1"});
    GameObject* effects = GameObject::Create("WindfallParticles");
    auto* particles = effects->AddComponent<Engine::ParticleSystem>();
    // Keeps the effect still until the skill starts it, so isPlaying can serve as proof.
    particles->main.playOnAwake = false;
    skills->windfallParticleSystem = particles;
    world.Advance(0.6f);
    EXPECT_FALSE(lane->TriggerLaneSkill());  // the skill is off

    skills->isWindfall = true;
    skills->windfallChance = 30;
    // Several pins stand: the chance in percent against a draw in [0, 100).
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding twice lets the test see the very draw the lane is about to make: the first
        // seeding is for reading d, the second rewinds the generator. It holds only while the
        // lane's chance draw is the first one after the seeding.
        Engine::Random::InitState(seed);
        const int d = Engine::Random::Range(0, 100);
        Engine::Random::InitState(seed);
        // Cleared for each seed so that the count below covers this attempt alone.
        log->lines.clear();
        EXPECT_EQ(lane->TriggerLaneSkill(), 30 >= d);
        world.Step();
        EXPECT_EQ(LogCount("Fall"), 30 >= d ? 1 : 0);
    }

    // One pin standing always falls, the particles beside it.
    while (pins->PinCount() > 1) {
        Pin* pin = pins->pins.back().Get();
        pin->transform()->SetPosition(pin->transform()->position() + Vector3(0, 1, 0));
        world.Step();
    }
    // With a chance of 0 nearly every draw would fail, so a fall here shows that the last pin
    // skips the draw.
    skills->windfallChance = 0;
    // An earlier success may have left the effect running; stopping it ties the later isPlaying
    // check to this fall.
    particles->Stop();
    log->lines.clear();
    // Read before the skill fires, because the particles are placed from where the pin stood.
    const Vector3 last = pins->pins[0]->transform()->position();
    EXPECT_TRUE(lane->TriggerLaneSkill());
    world.Step();
    EXPECT_EQ(LogCount("Fall"), 1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_LT(Vector3::Distance(effects->transform()->position(), last + Vector3(-1.5f, 0.7f, 0)),
              1e-4f);

    // None standing: no fall.
    Pin* pin = pins->pins[0].Get();
    pin->transform()->SetPosition(pin->transform()->position() + Vector3(0, 1, 0));
    world.Step();
    EXPECT_FALSE(lane->TriggerLaneSkill());
}

// The throw of 0 pins uses up the extra life, and the throw index is still 0 afterwards.
TEST_F(LaneComponentTest, TheExtraLifeIsSpentBeforeItsNoticeShows) {
    GameObject* notice = GameObject::Create("ExtraLife");
    notice->SetActive(false);
    notif->extraLifeNotification = notice;
    InitLeague(0, {"TestMap1"});
    skills->hasExtraLife = true;
    bool spentWhenShown = false;
    // Added after Init, so it runs behind the notice's own handler and can see the notice already
    // active. It records the state at that moment, which checks after the throw could not tell
    // apart.
    frames->onExtraLife.Add(
        [&] { spentWhenShown = !skills->hasExtraLife && notice->activeSelf(); });
    round->onStartPhase.Invoke();
    ball->Throw(frames, 0);
    EXPECT_TRUE(spentWhenShown);
    EXPECT_EQ(frames->BallThrowIndex(), 0);
}

// Covers both the event links and the running animation: at 0.3 s the old map is still sinking and
// the new one waits below to rise.
TEST_F(LaneComponentTest, ALaneDestroyedDuringAMapChangeLeavesNothingRunning) {
    InitLeague(0, {"TestMap1", "TestMap2"});
    world.Step();
    round->onStartPhase.Invoke();
    ball->Throw(frames, 10);  // map 2 starts to rise
    world.Advance(0.3f);
    Engine::Destroy(lane->gameObject());
    world.Step();
    EXPECT_EQ(round->onStartPhase.Count(), 1u);  // the score panel's
    EXPECT_EQ(round->onMapSelection.Count(), 0u);
    // A full change with its rack takes about 1.1 s, so a leftover tween or delayed rack would
    // have fired by now.
    world.Advance(1.5f);
    round->onMapSelection.Invoke();
    round->onStartPhase.Invoke();
    // Neither pins nor maps may remain: the old and the new map are both children of the lane and
    // go with it.
    EXPECT_TRUE(Engine::FindObjectsByType<Pin>().empty());
    EXPECT_TRUE(Engine::FindObjectsByType<Round>().empty());
}

TEST_F(LaneComponentTest, AMirroringFloorOnThePlayersLaneTakesTheHubsReflectionCamera) {
    // The map carries its mirror on a child object, so the lane has to search below the map's root
    // to find it.
    Engine::Templates::Register("TestMirrorMap", [] {
        GameObject* map = BuildTestMap("TestMirrorMap", PinType::Pin, 0);
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetParent(map->transform(), false);
        floor->AddComponent<PlanarReflection>();
        return map;
    });
    auto* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject* mirror = GameObject::Create("ReflectionCamera");
    mirror->AddComponent<Engine::Camera>();
    // Starts inactive, so an active camera later proves that the floor has claimed it.
    mirror->SetActive(false);
    hub->ReflectionCamera = mirror;

    // An opponent's lane leaves the floor alone.
    InitLeague(4, {"TestMirrorMap"});
    auto* floor = lane->currentMap->GetComponentInChildren<PlanarReflection>(true);
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->ReflectionCamera);
    EXPECT_FALSE(mirror->activeSelf());

    // Emptied so that the player's lane gets a single map entry of its own.
    settings = {};
    InitLeague(0, {"TestMirrorMap"});
    floor = lane->currentMap->GetComponentInChildren<PlanarReflection>(true);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->ReflectionCamera.Get(), mirror->GetComponent<Engine::Camera>());
    EXPECT_TRUE(mirror->activeSelf());
}

}  // namespace
