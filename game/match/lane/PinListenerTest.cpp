/*
 * Builds pin racks in a simulated world and checks where pins stand, when a fall counts, what a
 * ball reset clears or renews, and what hits, locks and targeting do. A test normally calls
 * SetUpRack, then Settle so that the pins start counting, then Lift to make chosen pins fall, and
 * reads the result from the listener, the frame keeper and the log. SetUpRack overwrites the
 * fixture's pointers, so they refer to the latest lane. Tests that build several lanes clear the
 * seated players before each further one.
 */
#include "game/match/lane/PinListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collision.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/lane/PinBasketTrigger.h"
#include "game/shell/AudioManager.h"

namespace {

using namespace LaneTesting;
using Engine::Color;

// Must equal the listener's default pinPadding, because SetUpRack leaves that field alone and
// Place computes the expected positions from this value.
constexpr float kPad = 1.4f;
const Vector3 kRack{10, 0, 70};

// Expected place of pin k in a row, both counted from zero. Each row is centred on the rack's x
// and lies one padding further along z. Row 2 has x offsets -1.4, 0 and 1.4 at z offset 2.8, so
// Place(2, 0) is (8.6, 0, 72.8).
Vector3 Place(int row, int k) {
    return kRack + Vector3(kPad * k - kPad * row * 0.5f, 0, kPad * row);
}
bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}
// Reads the colour from the first child of the pin's model, since that child carries the renderer.
// It applies to the ordinary pin model, not to the can or the pool ball.
Color ModelColour(Pin* pin) {
    return pin->pin->transform()
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<Engine::MeshRenderer>()
        ->material()
        ->color();
}

// A lane object with its frame keeper, pins and skill state, the rack at kRack.
class PinListenerTest : public LaneTest {
protected:
    // Tests fill this with designated initialisers, which must follow the declaration order, so
    // moving a field can break the calls below.
    struct Options {
        bool local = true;
        bool frameProgression = true;
        PinType type = PinType::Pin;
        int rows = 4;
        std::vector<Color> colours;
        // Zero leaves pinPattern unset, which gives the triangle; a positive value replaces the
        // triangle and makes `rows` irrelevant to the rack.
        int patternSize = 0;
    };
    // Builds a whole lane and its first rack. Every designer value has to be set before the
    // listener's Init, because that call already creates the pins. The frame keeper is initialised
    // first, as the listener's work at a ball reset has to follow the keeper's own handler.
    void SetUpRack(const Options& o) {
        ball = NewBall();
        participant = Seat(o.local ? 0 : 2, ball);
        GameObject* go = GameObject::Create("Lane");
        go->transform()->SetPosition({10, 0, 0});
        frames = go->AddComponent<FrameManager>();
        listener = go->AddComponent<PinListener>();
        skills = go->AddComponent<SkillManager>();
        listener->pinPrefab = {"TestPin"};
        listener->particlesPrefab = {"TestParticles"};
        GameObject* point = GameObject::Create("RackPoint");
        point->transform()->SetPosition(kRack);
        listener->pinResetTransform = point->transform();
        listener->pinType = o.type;
        listener->numberOfPinRows = o.rows;
        listener->pinColors = o.colours;
        if (o.patternSize > 0) {
            std::vector<Engine::Ref<Transform>> pattern;
            for (int i = 0; i < o.patternSize; ++i) {
                GameObject* spot = GameObject::Create("Spot");
                spot->transform()->SetPosition({static_cast<float>(i), 0, 80});
                // Only the first spot is doubled, so a test can tell a scale taken from each place
                // from one shared by the whole rack.
                spot->transform()->SetLocalScale(Vector3::one() * (i == 0 ? 2.0f : 1.0f));
                pattern.emplace_back(spot->transform());
            }
            listener->pinPattern = pattern;
        }
        frames->Init(participant, ball, o.frameProgression);
        frames->StartPhase(2);
        // The last argument turns on pinAutoReset, so invoking the ball's onReset is enough to
        // clear or renew the rack.
        listener->Init(frames, ball, true);
    }
    // Past the pins' first half second: they count from here.
    void Settle() { world.Advance(0.6f); }
    // Indexes the standing list, which shrinks with each counted fall, so the same index can mean
    // another pin after a Lift. The bounds check in at() turns a wrong index into an exception.
    Pin* Standing(int i) const { return listener->pins.at(i).Get(); }
    // Moves the pin straight up, or down for a negative dy, then runs one step so that the pin's
    // height check sees the new position.
    void Lift(Pin* pin, float dy) {
        pin->transform()->SetPosition(pin->transform()->position() + Vector3(0, dy, 0));
        world.Step();
    }
    // Counts the objects under the rack's parent, including fallen pins that have not been cleared
    // yet, so it can exceed PinCount().
    int RackSize() const { return listener->pinParent->childCount(); }

    // The frame keeper, listener and skill manager are components of one lane object and go with
    // it. Once that object is destroyed, these pointers must not be used until SetUpRack has
    // replaced them.
    TestBall* ball = nullptr;
    std::shared_ptr<OnlinePlayer> participant;
    FrameManager* frames = nullptr;
    PinListener* listener = nullptr;
    SkillManager* skills = nullptr;
};

// Checks the order of the pin list as well as the positions: row by row, left to right, starting
// at the head pin.
TEST_F(PinListenerTest, TriangleRacksGrowRowByRowAwayFromTheHeadPin) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        int rows;
        std::vector<Color> colours;
        int pins;
        std::vector<Color> rowColour;  // expected for rows 5 and 6 (the template's is white)
    };
    const Case cases[] = {
        {"four rows", 4, {}, 10, {}},
        {"five rows: the fifth takes the first colour", 5, {red, blue}, 15, {red}},
        {"six rows take the colours in turn", 6, {red, blue}, 21, {red, blue}},
        {"white is not applied", 5, {Color::white()}, 15, {Color::white()}},
        {"no colours: the model's own", 5, {}, 15, {Color::white()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        multiplayer->players.clear();
        SetUpRack({.rows = c.rows, .colours = c.colours});
        ASSERT_EQ(listener->PinCount(), c.pins);
        EXPECT_EQ(listener->PinTotal(), c.pins);
        EXPECT_EQ(RackSize(), c.pins);
        // Runs on across the rows, so pin k of row r has index r * (r + 1) / 2 + k; row 2, place 1
        // is index 4.
        int i = 0;
        for (int r = 0; r < c.rows; ++r) {
            for (int k = 0; k <= r; ++k, ++i) {
                Pin* pin = Standing(i);
                EXPECT_TRUE(Near(pin->transform()->position(), Place(r, k))) << r << "," << k;
                EXPECT_EQ(pin->rb->mass(), 1.0f);
                EXPECT_EQ(pin->transform()->parent(), listener->pinParent.Get());
                // r counts from zero, so the fifth row is r = 4 and reads rowColour[0]. The first
                // four rows stay white whatever colours are set.
                const Color expected = r < 4 ? Color::white() : c.rowColour[r - 4];
                EXPECT_EQ(ModelColour(pin), expected) << r;
            }
        }
        // The old lane is destroyed and a step run before the next case, so that its pins and
        // handlers are out of the way when a new rack is built.
        Engine::Destroy(listener->gameObject());
        world.Step();
    }
}

TEST_F(PinListenerTest, PatternRacksAndTheKindsOfPin) {
    // A pattern: one pin per place, scaled and weighted by the place's x scale.
    SetUpRack({.patternSize = 3});
    ASSERT_EQ(listener->PinCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(Standing(i)->transform()->position(), {static_cast<float>(i), 0, 80}));
        const float scale = i == 0 ? 2.0f : 1.0f;
        EXPECT_EQ(Standing(i)->transform()->localScale(), Vector3::one() * scale);
        // The default mass of 1 is multiplied by the place's scale, so the doubled pin weighs 2
        // and the others 1.
        EXPECT_EQ(Standing(i)->rb->mass(), scale);
    }

    struct Kind {
        PinType type;
        int pins;
        const char* shown;
        float mass;
    };
    // Name of the one model expected to be active, and the mass straight after spawning.
    // PinType::None yields an empty rack, so its last two values are not read.
    const Kind kinds[] = {
        {PinType::Pin, 10, "PinModel", 1},
        {PinType::Can, 10, "CanModel", 1},
        {PinType::PoolBall, 10, "PoolBallModel", 18},
        {PinType::None, 0, "", 0},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.type));
        Engine::Destroy(listener->gameObject());
        world.Step();
        multiplayer->players.clear();
        SetUpRack({.type = k.type});
        ASSERT_EQ(listener->PinCount(), k.pins);
        if (k.pins == 0) continue;
        Pin* pin = Standing(0);
        for (GameObject* model : {pin->pin.Get(), pin->can.Get(), pin->poolBall.Get()})
            EXPECT_EQ(model->activeSelf(), model->name == k.shown) << model->name;
        EXPECT_EQ(pin->rb->mass(), k.mass);
        // Pool balls keep their weight whatever the lane asks.
        listener->SetPinMass(0.5f);
        EXPECT_EQ(pin->rb->mass(), k.type == PinType::PoolBall ? 18.0f : 0.5f);
        if (k.type == PinType::PoolBall) {
            auto* renderer = pin->poolBall->transform()
                                 ->GetChild(0)
                                 ->gameObject()
                                 ->GetComponent<Engine::MeshRenderer>();
            auto texture = renderer->material()->mainTexture();
            ASSERT_NE(texture, nullptr);
            // Any texture from the pin's own list passes, so the test does not depend on which one
            // was picked.
            EXPECT_NE(
                std::find(pin->poolBallTextures.begin(), pin->poolBallTextures.end(), texture),
                pin->poolBallTextures.end());
        }
    }
}

// Covers the whole life of a count: ignored while settling, taken once when the height leaves its
// band, passed on to the frame keeper and the event, and stopped by a map selection.
TEST_F(PinListenerTest, AFallenPinIsCountedOnceByItsHeightAfterTheRackHasSettled) {
    SetUpRack({});
    int raised = 0;
    listener->onPinFall.Add([&raised] { ++raised; });
    ball->onBallThrow.Invoke();

    // Settling during the first half second counts nothing; the height it settles at is the
    // reference.
    Lift(Standing(0), 0.2f);
    // The lift of 0.2 is well beyond the 0.04 limit, but the pin is still inside its first half
    // second, so nothing may be counted.
    world.Advance(0.3f);
    EXPECT_EQ(listener->fallenPinCount, 0);
    Settle();
    EXPECT_EQ(listener->fallenPinCount, 0);
    EXPECT_FLOAT_EQ(Standing(0)->spawnY, 0.2f);

    struct Case {
        float dy;
        bool counts;
    };
    // Rises above 0.04 or sinks below 0.05, both strict.
    const Case cases[] = {{0.04f, false}, {0.0401f, true}, {-0.05f, false}, {-0.0501f, true}};
    for (int i = 0; i < 4; ++i) {
        // A counted pin leaves the list, so index 1 then gives a fresh one; after an uncounted
        // move the same pin is put back and used again.
        Pin* pin = Standing(1);
        const float base = pin->transform()->position().y;
        // Sets the reference to the pin's present height, so that dy alone decides the case. The
        // base is 0 here, which keeps the limit values free of rounding from an addition.
        pin->spawnY = base;
        const int before = listener->fallenPinCount;
        Lift(pin, cases[i].dy);
        EXPECT_EQ(listener->fallenPinCount - before, cases[i].counts ? 1 : 0) << cases[i].dy;
        if (!cases[i].counts)
            Lift(pin, -cases[i].dy);
        else {
            // Once only, however far it goes.
            Lift(pin, 1.0f);
            EXPECT_EQ(listener->fallenPinCount - before, 1);
            EXPECT_TRUE(pin->fellDown);
            EXPECT_EQ(listener->fallenPins.back().Get(), pin);
        }
    }
    // Two of the four cases count, which leaves 8 of 10 standing. The listener, the frame keeper
    // and the event must agree on the number.
    EXPECT_EQ(listener->fallenPinCount, 2);
    EXPECT_EQ(listener->PinCount(), 8);
    EXPECT_EQ(frames->currentFrameFallenPinCount, 2);
    EXPECT_EQ(raised, 2);

    // The round selects a new map: the pins of the old one stop counting.
    round->onMapSelection.Invoke();
    Lift(Standing(2), 1.0f);
    EXPECT_EQ(listener->fallenPinCount, 2);
}

TEST_F(PinListenerTest, PoolBallsAreCountedOnlyByThePocketAndOnlyOnce) {
    SetUpRack({.type = PinType::PoolBall});
    Settle();
    Pin* poolBall = Standing(0);
    // A drop of 1.0 would count an ordinary pin at once; a pool ball ignores its height.
    Lift(poolBall, -1.0f);
    EXPECT_EQ(listener->fallenPinCount, 0);

    auto* pocket = GameObject::Create("Pocket")->AddComponent<PinBasketTrigger>();
    // The collider belongs to the pool ball's model object, not to the object with the Pin
    // component, so the pocket has to find the pin from there.
    Engine::Collider* collider = poolBall->poolBall->GetComponent<Engine::Collider>();
    pocket->OnTriggerEnter(collider);
    pocket->OnTriggerEnter(collider);
    EXPECT_EQ(listener->fallenPinCount, 1);
    EXPECT_TRUE(poolBall->fellDown);
    EXPECT_EQ(frames->currentFrameFallenPinCount, 1);

    // A pin of another kind in a pocket is left to its height; a ball-tagged body is ignored.
    Engine::Destroy(listener->gameObject());
    world.Step();
    multiplayer->players.clear();
    SetUpRack({});
    Settle();
    pocket->OnTriggerEnter(Standing(0)->pin->GetComponent<Engine::Collider>());
    EXPECT_EQ(listener->fallenPinCount, 0);
}

// After a second throw the rack is always renewed. After a first throw it is renewed only when
// exactly ten falls were counted since the last rack; otherwise the fallen pins are just removed.
TEST_F(PinListenerTest, AfterEachThrowFallenPinsAreClearedAndTheRackRenewed) {
    struct Case {
        const char* name;
        int throwIndex;
        int knocked;  // real pins down
        int points;   // pins counted without a pin (a basket)
        int rack;     // objects of the rack afterwards
        int standing;
        int fallenSinceRack;
    };
    // The row with eleven knocks 9 pins down and adds 2 points without a pin. The count is 11, not
    // 10, so the one standing pin stays. In the last row no throw was made, so the 3 fallen pins
    // remain among the 10 objects.
    const Case cases[] = {
        {"second throw: a new rack", 2, 3, 0, 10, 10, 0},
        {"first throw: the fallen pins go", 1, 3, 0, 7, 7, 3},
        {"first throw, exactly ten since the rack: a new one", 1, 10, 0, 10, 10, 0},
        {"nine since the rack: cleared only", 1, 9, 0, 1, 1, 9},
        {"eleven since the rack: cleared only", 1, 9, 2, 1, 1, 11},
        {"no throw: nothing", 0, 3, 0, 10, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        multiplayer->players.clear();
        SetUpRack({.frameProgression = false});  // the index stays where the case puts it
        Settle();
        // Each fall removes the first pin from the list, so taking index 0 again knocks down the
        // next one.
        for (int k = 0; k < c.knocked; ++k) Lift(Standing(0), 1.0f);
        for (int k = 0; k < c.points; ++k) listener->OnPinFallen(nullptr);
        frames->ballThrowIndex = c.throwIndex;
        ball->onReset.Invoke();
        world.Step();
        // A zero count marks a renewed rack here, because every case starts with some falls and
        // only a re-rack sets the count back.
        const bool reRack = c.fallenSinceRack == 0;
        if (reRack) {
            EXPECT_EQ(RackSize(), 0);  // the new rack comes 0.1 s later
        }
        world.Advance(0.15f);
        EXPECT_EQ(RackSize(), c.rack);
        EXPECT_EQ(listener->PinCount(), c.standing);
        EXPECT_EQ(listener->fallenPinCount, c.fallenSinceRack);
        // Points without a pin raise the count but add nothing to fallenPins, so only the really
        // knocked pins are expected when nothing was cleared.
        EXPECT_EQ(listener->fallenPins.size(), c.throwIndex == 0 ? size_t(c.knocked) : 0u);
        Engine::Destroy(listener->gameObject());
        world.Step();
    }
}

TEST_F(PinListenerTest, RestackGathersTheStandingPinsAfterAFirstThrow) {
    // (row, place) of the standing pins in list order, for 1 to 9 standing.
    const std::vector<std::vector<std::pair<int, int>>> layouts = {
        {{0, 0}},
        {{1, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
        {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}},
    };
    GameObject* effects = GameObject::Create("RestackParticles");
    auto* particles = effects->AddComponent<Engine::ParticleSystem>();
    // With playOnAwake off and a Stop before each Clean, a playing system can only come from the
    // restack itself.
    particles->main.playOnAwake = false;
    for (int standing = 1; standing <= 10; ++standing) {
        SCOPED_TRACE(standing);
        multiplayer->players.clear();
        SetUpRack({.frameProgression = false});
        skills->restackParticleSystem = particles;
        listener->isRestackEnabled = true;
        Settle();
        // Knock the pins from the back of the rack; the front ones stay in list order.
        for (int k = 0; k < 10 - standing; ++k) Lift(Standing(listener->PinCount() - 1), 1.0f);
        std::vector<Vector3> before;
        for (int j = 0; j < standing; ++j) before.push_back(Standing(j)->transform()->position());
        particles->Stop();
        listener->Clean();
        for (int j = 0; j < standing; ++j) {
            const Vector3 at = Standing(j)->transform()->position();
            if (standing == 10)
                EXPECT_TRUE(Near(at, before[j]));
            else
                EXPECT_TRUE(Near(
                    at, Place(layouts[standing - 1][j].first, layouts[standing - 1][j].second)))
                    << j;
        }
        // Holds for ten standing pins too: the effect plays at the rack's point even though no pin
        // moves.
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_TRUE(Near(effects->transform()->position(), kRack));
        Engine::Destroy(listener->gameObject());
        world.Step();
    }
    // A pattern rack is never gathered.
    multiplayer->players.clear();
    SetUpRack({.frameProgression = false, .patternSize = 3});
    listener->isRestackEnabled = true;
    Settle();
    Lift(Standing(0), 1.0f);
    // Read after the fall, so index 0 is now the pattern's second pin, and it has to stay where it
    // is through Clean.
    const Vector3 left = Standing(0)->transform()->position();
    listener->Clean();
    EXPECT_TRUE(Near(Standing(0)->transform()->position(), left));
}

TEST_F(PinListenerTest, RandomPinFallKnocksTheDrawnPinOnlyWhileItStands) {
    SetUpRack({});
    Settle();
    // The other nine fall before the call runs: the drawn pin is still the one that falls,
    // though the list now holds only it.
    Engine::Random::InitState(7);
    // The pin is drawn and returned now but pushed half a second later, which leaves time to
    // change the rack in between.
    GameObject* drawn = listener->RandomPinFall(0.5f);
    ASSERT_NE(drawn, nullptr);
    Pin* drawnPin = drawn->GetComponent<Pin>();
    // Goes from the back because every Lift takes a pin out of the list; a forward loop would skip
    // the one that moves into the gap.
    for (int i = listener->PinCount() - 1; i >= 0; --i)
        if (Standing(i) != drawnPin) Lift(Standing(i), 1.0f);
    ASSERT_EQ(listener->PinCount(), 1);
    log->lines.clear();
    world.Advance(0.6f);
    EXPECT_EQ(LogCount("Fall"), 1);

    // A drawn pin that falls first is not pushed again.
    Engine::Destroy(listener->gameObject());
    world.Step();
    multiplayer->players.clear();
    SetUpRack({});
    Settle();
    drawnPin = listener->RandomPinFall(0.5f)->GetComponent<Pin>();
    Lift(drawnPin, 1.0f);
    log->lines.clear();
    world.Advance(0.6f);
    EXPECT_EQ(LogCount("Fall"), 0);

    // Nothing runs once the lane is gone.
    listener->RandomPinFall(0.5f);
    // The delayed fall is filed under the listener, so destroying the lane must drop it. The log
    // was last cleared before the previous check, so any late push would show.
    Engine::Destroy(listener->gameObject());
    world.Advance(0.6f);
    EXPECT_EQ(LogCount("Fall"), 0);

    // No pin stands: nothing is drawn.
    multiplayer->players.clear();
    SetUpRack({.type = PinType::None});
    EXPECT_EQ(listener->RandomPinFall(0), nullptr);
}

// Separates three conditions: the lane must be the local one, the pin must already be listening,
// and the ball must be what hit it. Sound only decides the knock, and the vibration needs no ball.
TEST_F(PinListenerTest, HitEffectsPlayOnlyOnTheLocalLane) {
    GameObject* sound = GameObject::Create("AudioManager");
    auto* audio = sound->AddComponent<AudioManager>();
    audio->audioSource = sound->AddComponent<Engine::AudioSource>();
    audio->knockSounds = {Engine::AudioClip::CreateTone("knock1", 300, 0.2f)};
    auto* camera = GameObject::Create("Camera")->AddComponent<TestCamera>();
    GameObject* ballObject = GameObject::Create("ThrownBall");
    ballObject->tag = "Ball";
    GameObject* alley = GameObject::Create("Alley");
    world.Step();  // the audio service has started
    struct Case {
        const char* name;
        bool local;
        bool settled;
        bool sound;
        bool byBall;
        bool effects;
        bool vibration;
    };
    const Case cases[] = {
        {"local lane, hit by the ball", true, true, true, true, true, true},
        {"sound off: no knock, the rest plays", true, true, false, true, true, true},
        {"an opponent's lane: nothing", false, true, true, true, false, false},
        {"before the pin listens: nothing", true, false, true, true, false, false},
        {"another body: only the vibration", true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        multiplayer->players.clear();
        camera->calls.clear();
        SetUpRack({.local = c.local});
        audio->isSoundEnabled = c.sound;
        if (c.settled) Settle();
        Pin* pin = Standing(3);
        Engine::Collision hit;
        hit.gameObject = c.byBall ? ballObject : alley;
        // The same hit is delivered twice, so the single shake and the single burst expected below
        // also prove that the effects play once per pin.
        for (int twice = 0; twice < 2; ++twice) pin->OnCollisionEnter(hit);
        world.Step();

        const bool knocked = c.effects && c.sound;
        EXPECT_EQ(pin->audioSource->isPlaying(), knocked);
        if (knocked) {
            EXPECT_GE(pin->audioSource->pitch, 0.8f);
            EXPECT_LE(pin->audioSource->pitch, 1.2f);
        }
        // Searches the whole world, so the count is right only if the bursts of earlier cases are
        // gone, which the end of each case checks.
        const auto bursts = Engine::FindObjectsByType<Engine::ParticleSystem>();
        EXPECT_EQ(bursts.size(), c.effects ? 2u : 0u);  // one burst object, two systems
        if (c.effects) {
            EXPECT_TRUE(bursts[0]->isPlaying());
            // The systems sit on children of the burst object, so the parent's position is
            // compared with the pin's position plus a fixed offset.
            EXPECT_TRUE(Near(bursts[0]->transform()->parent()->position(),
                             pin->transform()->position() + Vector3(0, 0.736f, -0.445f)));
        }
        EXPECT_EQ(camera->calls, c.effects ? std::vector<std::string>{"Shake 0.10 0.05"}
                                           : std::vector<std::string>{});
        EXPECT_EQ(pin->playedEffects, c.effects);
        EXPECT_EQ(pin->hasBeenCollided, c.vibration);
        // The burst is gone two seconds later.
        world.Advance(2.1f);
        EXPECT_TRUE(Engine::FindObjectsByType<Engine::ParticleSystem>().empty());
        Engine::Destroy(listener->gameObject());
        world.Step();
    }
}

// Follows what a rack leaves behind at three moments: pins cleared before they listen, a lane
// destroyed with a re-rack pending, and a lane switched off.
TEST_F(PinListenerTest, NothingOfARackRunsOnceItsObjectsAreGone) {
    // A pin destroyed before it listens leaves the round's event and its call behind.
    const size_t roundSubscribers = round->onMapSelection.Count();
    SetUpRack({});
    world.Step();
    EXPECT_EQ(round->onMapSelection.Count(), roundSubscribers + 10);
    listener->ClearPins();
    world.Step();
    EXPECT_EQ(round->onMapSelection.Count(), roundSubscribers);
    // Runs past the half second at which the pins would have begun to listen, so a leftover
    // delayed call would have its chance to run.
    world.Advance(0.6f);
    EXPECT_EQ(listener->fallenPinCount, 0);

    // A re-rack pending when the lane goes never runs.
    listener->Reset(nullptr, 0.5f);
    Engine::Destroy(listener->gameObject());
    world.Advance(0.6f);
    EXPECT_TRUE(Engine::FindObjectsByType<Pin>().empty());

    // An eliminated lane's pins vanish and stop hearing the ball.
    multiplayer->players.clear();
    SetUpRack({});
    const size_t resetSubscribers = ball->onReset.Count();
    listener->DisablePins();
    world.Step();
    EXPECT_EQ(RackSize(), 0);
    // Exactly one handler goes, the listener's own; the ball's other reset handlers must stay.
    EXPECT_EQ(ball->onReset.Count(), resetSubscribers - 1);
}

TEST_F(PinListenerTest, LockingAndTargets) {
    SetUpRack({});
    Settle();
    Pin* head = Standing(0);
    // Taking the head pin out first gives the lock a fallen pin to leave alone and makes the first
    // pin of row 1 the head of the list for the target check.
    Lift(head, 1.0f);
    listener->LockPinsPhysics(true);
    EXPECT_FALSE(head->rb->isKinematic());  // fallen: left alone
    for (int i = 0; i < listener->PinCount(); ++i) EXPECT_TRUE(Standing(i)->rb->isKinematic());
    listener->LockPinsPhysics(false);
    EXPECT_FALSE(Standing(0)->rb->isKinematic());

    // The optimal target is the first standing pin.
    EXPECT_TRUE(Near(listener->GetOptimalPinPosition(), Place(1, 0)));
    // Closest: a ray from the point away from the origin finds a pin on its line; else the
    // nearest pin within 3, else nothing.
    const Vector3 onLine = Place(1, 1) + Vector3(0, 0.5f, 0);
    log->lines.clear();
    // The point is (9.63, 0.45, 64.26), about 7 units from the pin and so out of reach of the
    // nearest-pin search. Only the ray can find it, which the single log line confirms.
    EXPECT_TRUE(Near(listener->GetClosestPinPosition(onLine * 0.9f), Place(1, 1)));
    EXPECT_EQ(LogCount("Hit pin"), 1);
    // This point lies behind the rack, so a ray away from the origin meets no pin. The distance to
    // the corner pin is about 1.41, within the limit of 3.
    EXPECT_TRUE(Near(listener->GetClosestPinPosition(Place(3, 3) + Vector3(0, 1, 1)), Place(3, 3)));
    EXPECT_EQ(listener->GetClosestPinPosition({-50, 0, 0}), Vector3::zero());

    multiplayer->players.clear();
    SetUpRack({.type = PinType::None});
    // With no standing pin the result is the zero vector, so a caller can't tell it from a pin at
    // the origin.
    EXPECT_EQ(listener->GetOptimalPinPosition(), Vector3::zero());
}

}  // namespace
