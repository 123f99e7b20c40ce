#pragma once

// What the lane's tests share: a ball whose throws and resets the test drives, a scene with
// the round manager, the roster and the HUD's score panel, and small pin and map templates
// (the content's own templates are tested with the content). Included by *Test.cpp only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitive.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/ILaneBall.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/Pin.h"
#include "game/match/lane/PinListener.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneCamera.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Round.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/Score.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/ShellTestSupport.h"

namespace LaneTesting {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A participant's ball: records what the lane asks of it; the test raises its events.
class TestBall : public IBall, public ILaneBall {
public:
    std::vector<std::string> calls;
    Engine::Ref<Lane> lane;
    Engine::Ref<Transform> spawnpoint;
    BallType ballType = BallType::Ball;

    void InitPlayer(const std::shared_ptr<OnlinePlayer>&) override {}
    void SetInteractable(bool value) override {
        calls.push_back(std::string("SetInteractable ") + (value ? "true" : "false"));
    }
    void SetEnabled(bool value, bool) override {
        calls.push_back(std::string("SetEnabled ") + (value ? "true" : "false"));
    }
    void Reset(float delay, bool interactable) override {
        calls.push_back("Reset " + std::to_string(static_cast<int>(delay)) +
                        (interactable ? " true" : " false"));
    }
    void SetLane(Lane* l) override {
        lane = l;
        calls.push_back("SetLane");
    }
    void SetSpawnpoint(Transform* t) override {
        spawnpoint = t;
        std::string map = t ? t->parent()->gameObject()->name : std::string("-");
        if (const size_t at = map.find("(Clone)"); at != std::string::npos) map.resize(at);
        calls.push_back("SetSpawnpoint " + map);
    }
    void SetBallType(BallType type) override { ballType = type; }

    // One throw that knocks `pins` pins, counted one by one as the pins report them, then
    // the reset that ends it.
    void Throw(FrameManager* frames, int pins) {
        onBallThrow.Invoke();
        for (int k = 0; k < pins; ++k) frames->UpdateFallenPins(1);
        onReset.Invoke();
    }
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

// The camera rig: records what the lane and the pins ask of it.
class TestCamera : public CameraMovement {
public:
    std::vector<std::string> calls;
    void Shake(float duration, float magnitude) override {
        calls.push_back("Shake " + std::to_string(duration).substr(0, 4) + " " +
                        std::to_string(magnitude).substr(0, 4));
    }
    void SetTravellingMode(bool active, bool podium) override {
        calls.push_back(std::string("SetTravellingMode ") + (active ? "true" : "false") +
                        (podium ? " true" : " false"));
    }
    void InitBall(IBall* ball, Vector3 lanePosition) override {
        calls.push_back("InitBall " + (ball ? ball->gameObject()->name : std::string("-")) + " " +
                        std::to_string(static_cast<int>(lanePosition.x)));
    }
    void AlleyEnd() override { calls.push_back("AlleyEnd"); }
    void LargeAlleyEnd() override { calls.push_back("LargeAlleyEnd"); }
    void Reset() override { calls.push_back("Reset"); }
};

// ---- a headless physics lane for the lane's triggers ----

// A static trigger box at `center` (world), optionally under `parent`.
inline GameObject* BuildTriggerBox(const std::string& name, Vector3 center, Vector3 size,
                                   Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

// A ball as the participant template lays it out: the body and the ball component B on the
// root, the collider at "Colliders/Ball" two levels below, tagged "Ball". Radius 0.5.
template <class B>
B* BuildBallRig(const std::string& name, Vector3 at, float mass = 18) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    auto* rb = root->AddComponent<Engine::Rigidbody>();
    rb->SetMass(mass);
    rb->SetAngularDrag(0);
    GameObject* colliders = GameObject::Create("Colliders");
    colliders->transform()->SetParent(root->transform(), false);
    GameObject* shape = GameObject::Create("Ball");
    shape->tag = "Ball";
    shape->transform()->SetParent(colliders->transform(), false);
    shape->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    return root->AddComponent<B>();
}

// Counts a trigger's stay callbacks from colliders tagged "Ball" and keeps the body's
// velocity as each one left it (added after the trigger's own component, it sees what that
// component did in the same step).
class StayProbe : public Engine::Component {
public:
    std::vector<Vector3> velocities;
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Engine::Collider* other) override {
        if (other->CompareTag("Ball")) ++enters;
    }
    void OnTriggerStay(Engine::Collider* other) override {
        if (!other->CompareTag("Ball")) return;
        if (auto* rb = other->attachedRigidbody()) velocities.push_back(rb->velocity());
    }
    void OnTriggerExit(Engine::Collider* other) override {
        if (other->CompareTag("Ball")) ++exits;
    }
};

// A pin: the body here, a collider child per model tagged "Pin" (only the shown model's
// collider takes part), one mesh under each model.
inline GameObject* BuildTestPin() {
    GameObject* root = GameObject::Create("Pin");
    auto* rb = root->AddComponent<Engine::Rigidbody>();
    rb->SetCenterOfMass({0, 0.5f, 0});
    auto* pin = root->AddComponent<Pin>();
    pin->audioSource = root->AddComponent<Engine::AudioSource>();
    auto model = [root](const char* name, bool active) {
        GameObject* m = GameObject::Create(name);
        m->tag = "Pin";
        m->transform()->SetParent(root->transform(), false);
        m->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1.7f, 0.5f});
        GameObject* mesh = Engine::CreatePrimitive(Engine::PrimitiveType::Cube, "Mesh");
        mesh->transform()->SetParent(m->transform(), false);
        m->SetActive(active);
        return m;
    };
    pin->pin = model("PinModel", true);
    pin->can = model("CanModel", false);
    pin->poolBall = model("PoolBallModel", false);
    for (int i = 0; i < 3; ++i)
        pin->poolBallTextures.push_back(std::make_shared<Engine::Texture2D>(1, 1));
    return root;
}

// A map: a Round with its ball and pin spawn points; optionally a pattern of pin places.
inline GameObject* BuildTestMap(const std::string& name, PinType type, int patternSize) {
    GameObject* root = GameObject::Create(name);
    auto* round = root->AddComponent<Round>();
    GameObject* spawn = GameObject::Create("SpawnPoint");
    spawn->transform()->SetParent(root->transform(), false);
    spawn->transform()->SetLocalPosition({0, 0.5f, 0});
    GameObject* pins = GameObject::Create("PinSpawnPoint");
    pins->transform()->SetParent(root->transform(), false);
    pins->transform()->SetLocalPosition({0, 0, 70});
    round->spawnPoint = spawn->transform();
    round->pinSpawnPoint = pins->transform();
    round->pinType = type;
    for (int i = 0; i < patternSize; ++i) {
        GameObject* spot = GameObject::Create("Spot" + std::to_string(i));
        spot->transform()->SetParent(root->transform(), false);
        spot->transform()->SetLocalPosition(
            {static_cast<float>(i % 10) - 4.5f, 0, 70 + static_cast<float>(i / 10)});
        spot->transform()->SetLocalScale(Vector3::one() * (i == 0 ? 2.0f : 1.0f));
        round->pinPattern.emplace_back(spot->transform());
    }
    round->hasPinPattern = patternSize > 0;
    return root;
}

inline void RegisterTestTemplates() {
    Engine::Templates::Register("TestPin", BuildTestPin);
    Engine::Templates::Register("TestParticles", [] {
        GameObject* root = GameObject::Create("Particles");
        for (int i = 0; i < 2; ++i) {
            GameObject* child = GameObject::Create("Burst" + std::to_string(i));
            child->transform()->SetParent(root->transform(), false);
            child->AddComponent<Engine::ParticleSystem>()->main.playOnAwake = false;
        }
        return root;
    });
    for (int i = 1; i <= 4; ++i)
        Engine::Templates::Register("TestMap" + std::to_string(i), [i] {
            return BuildTestMap("TestMap" + std::to_string(i), PinType::Pin, 0);
        });
    Engine::Templates::Register("TestCanMap",
                                [] { return BuildTestMap("TestCanMap", PinType::Can, 0); });
    Engine::Templates::Register("TestEmptyMap",
                                [] { return BuildTestMap("TestEmptyMap", PinType::None, 0); });
    Engine::Templates::Register("TestPatternMap",
                                [] { return BuildTestMap("TestPatternMap", PinType::Pin, 12); });
    Engine::Templates::Register("TestHugePatternMap", [] {
        return BuildTestMap("TestHugePatternMap", PinType::None, 1001);
    });
    Engine::Templates::Register("TestLane", [] {
        GameObject* go = GameObject::Create("Lane");
        go->AddComponent<Lane>();
        go->AddComponent<FrameManager>();
        auto* pins = go->AddComponent<PinListener>();
        pins->pinPrefab = {"TestPin"};
        pins->particlesPrefab = {"TestParticles"};
        go->AddComponent<SkillManager>();
        return go;
    });
}

// The match's scene as far as a lane sees it: the round manager with its roster, the HUD's
// score panel (frame 1, frame 2, extra shots; children 2 and 3 of a block are its strike
// and spare marks) and the extra-life notice.
class LaneTest : public ShellTesting::ShellTest {
protected:
    LaneTest() {
        PlayerName::Testing::SetLocalTicksSource([] { return int64_t{638400000000000000}; });
        RegisterTestTemplates();
        Engine::World::BuildScope scope;
        GameObject* rm = GameObject::Create("RoundManager");
        round = rm->AddComponent<RoundManager>();
        multiplayer = rm->AddComponent<Multiplayer>();
        GameObject* panel = GameObject::Create("ScorePanel");
        score = panel->AddComponent<Score>();
        for (int b = 0; b < Score::kBlockCount; ++b) {
            GameObject* block = GameObject::Create("Block" + std::to_string(b));
            block->transform()->SetParent(panel->transform());
            for (const char* child : {"Normal", "Extra", "StrikeMark", "SpareMark"}) {
                GameObject* c = GameObject::Create(child);
                c->transform()->SetParent(block->transform());
                c->SetActive(false);
            }
            score->scoreBlocks.push_back(block);
        }
        notif = GameObject::Create("Notices")->AddComponent<RoundNotif>();
    }
    ~LaneTest() override { PlayerName::Testing::SetLocalTicksSource(nullptr); }

    // Seats the participants (after the roster's creation cleared it).
    std::shared_ptr<OnlinePlayer> Seat(int id, TestBall* ball) {
        auto p = std::make_shared<OnlinePlayer>();
        p->id = id;
        p->playerName = id == 0 ? "You" : "Bot" + std::to_string(id);
        p->isLocalPlayer = id == 0;
        p->connected = true;
        p->ball = ball;
        multiplayer->players.push_back(p);
        return p;
    }
    TestBall* NewBall(const std::string& name = "Ball") {
        GameObject* go = GameObject::Create(name);
        go->tag = "Ball";
        return go->AddComponent<TestBall>();
    }
    // The strike ("X") and spare ("/") marks of the three blocks, "|" between blocks.
    std::string Marks() const {
        std::string out;
        for (int b = 0; b < Score::kBlockCount; ++b) {
            Transform* block = score->scoreBlocks[b]->transform();
            if (b) out += "|";
            if (block->GetChild(2)->gameObject()->activeSelf()) out += "X";
            if (block->GetChild(3)->gameObject()->activeSelf()) out += "/";
        }
        return out;
    }
    int LogCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : log->lines) n += l == line ? 1 : 0;
        return n;
    }

    RoundManager* round = nullptr;
    Multiplayer* multiplayer = nullptr;
    Score* score = nullptr;
    RoundNotif* notif = nullptr;
};

}  // namespace LaneTesting
