/*
 * Assembles the ball side of a match: the participant template, the touch input objects and the AI
 * difficulty table. A participant is built in code each time the builder runs, then its ball
 * object passes through one process-wide decorator, by which other content adds components without
 * this code knowing them. The difficulty text goes through plain JSON records into the settings
 * component, and problems come back as text that the caller logs. Registration and the decorator
 * should be in place before the first participant is instantiated, since a decorator set later
 * does not reach those already built.
 */
#include "content/ball/BallContent.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/JsonUtility.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/InputManager.h"
#include "game/match/ball/InputTrail.h"
#include "game/match/round/LeagueManager.h"

using Engine::GameObject;
using Engine::Vector3;

namespace Content::Ball {

namespace {

// The ball the lane was tuned with (content/lane/README.md).
constexpr float kRadius = 0.5f;
// Goes into both the static and the dynamic friction of the one material that the three ball
// colliders share.
constexpr float kFriction = 0.2f;

// The single decorator slot. It is a static inside the function, so it is constructed on first use
// and does not depend on initialisation order between source files. The reference lets the setter
// write the same object that DecorateParticipant calls.
std::function<void(GameObject*)>& Decorator() {
    static std::function<void(GameObject*)> decorator;
    return decorator;
}

// Creates an object below `parent`; false makes it keep its local transform, so it sits at the
// parent's origin instead of holding its world position.
GameObject* Child(const std::string& name, Engine::Transform* parent) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

// Makes one child per ball shape, each with its own collider, so that a shape is chosen by
// switching objects on and off. The collider is returned because its dimensions differ by type and
// are set by the caller, also on an inactive object.
template <class C>
C* ColliderObject(const std::string& name, Engine::Transform* parent,
                  const std::shared_ptr<Engine::PhysicMaterial>& surface, bool active) {
    GameObject* go = Child(name, parent);
    // A tag belongs to one object and is not inherited, so each collider's object carries it as
    // well as the ball's.
    go->tag = "Ball";
    C* collider = go->AddComponent<C>();
    collider->SetSharedMaterial(surface);
    go->SetActive(active);
    return collider;
}

// The difficulty file's JSON forms; unknown members (such as "_doc") are ignored.
struct RangeJson {
    float x = 0;
    float y = 0;
};
// Lists the members the JSON reader fills; the member names are also the keys in the file, so
// renaming one changes the file format.
ENGINE_RECORD(RangeJson, x, y)
struct LevelJson {
    int level = 0;
    RangeJson throwRangeX;
    RangeJson throwRangeY;
};
ENGINE_RECORD(LevelJson, level, throwRangeX, throwRangeY)
struct DifficultyJson {
    std::vector<LevelJson> aiDifficultyLevels;
    // A text without these ranges gives 1 to 1 instead of the 0 to 0 that RangeJson starts with.
    RangeJson negativeDifferencePinMassRange{1, 1};
    RangeJson positiveDifferencePinMassRange{1, 1};
};
ENGINE_RECORD(DifficultyJson, aiDifficultyLevels, negativeDifferencePinMassRange,
              positiveDifferencePinMassRange)

Engine::Vector2 ToVector(const RangeJson& r) {
    return {r.x, r.y};
}

}  // namespace

GameObject* BuildParticipant() {
    GameObject* root = GameObject::Create("Participant");

    GameObject* ballObject = Child("Ball", root->transform());
    ballObject->tag = "Ball";
    auto* rb = ballObject->AddComponent<Engine::Rigidbody>();
    rb->SetMass(::Ball::kMass);
    // Physics does not move the ball until something turns this off, so a new participant stays
    // where it is put.
    rb->SetIsKinematic(true);
    // A thrown ball covers a pin's width in one physics step.
    rb->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    // Two sources of the same type share the object, so a lookup by type could not tell them
    // apart; the ball is given each one explicitly below.
    auto* impact = ballObject->AddComponent<Engine::AudioSource>();
    auto* rolling = ballObject->AddComponent<Engine::AudioSource>();
    rolling->loop = true;
    auto* ball = ballObject->AddComponent<::Ball>();
    ball->audioSourceImpact = impact;
    ball->audioSourceRolling = rolling;

    // One material instance for the three shapes: a change to it through any of the colliders
    // changes the grip of all.
    auto surface = std::make_shared<Engine::PhysicMaterial>("Ball");
    surface->dynamicFriction = surface->staticFriction = kFriction;
    GameObject* colliders = Child("Colliders", ballObject->transform());
    ColliderObject<Engine::SphereCollider>("Ball", colliders->transform(), surface, true)
        ->SetRadius(kRadius);
    auto* puck =
        ColliderObject<Engine::CylinderCollider>("Puck", colliders->transform(), surface, false);
    puck->SetRadius(kRadius);
    puck->SetHeight(0.4f);
    auto* football = ColliderObject<Engine::CapsuleCollider>(
        "AmericanFootball", colliders->transform(), surface, false);
    football->SetRadius(0.35f);
    football->SetHeight(1.1f);
    // Axis 2 is z, the direction down the lane, so the long side of the capsule points along the
    // throw.
    football->SetDirection(2);

    Child("Effects", root->transform());

    // Comes last, so the decorator finds the body, the sounds, the colliders and the Effects
    // holder already there.
    DecorateParticipant(ballObject);
    return root;
}

// The test for an empty slot matters: calling an empty std::function throws
// std::bad_function_call.
void DecorateParticipant(GameObject* ballObject) {
    if (ballObject && Decorator()) Decorator()(ballObject);
}

// Replaces the previous decorator instead of adding to it, and nullptr clears the slot. Whatever
// the function captures by reference must live until it is replaced.
void SetParticipantDecorator(std::function<void(GameObject*)> decorator) {
    Decorator() = std::move(decorator);
}

void RegisterBallContent() {
    Engine::Templates::Register(kParticipantTemplate, &BuildParticipant);
}

// Builds the reader first because the trail needs a pointer to it. Without a parent both objects
// stay at the top level, and a null camera is stored as it is.
InputObjects BuildInput(Engine::Camera* camera, Engine::Transform* parent) {
    InputObjects out;
    GameObject* reader = GameObject::Create("InputManager");
    if (parent) reader->transform()->SetParent(parent, false);
    out.inputManager = reader->AddComponent<InputManager>();

    GameObject* trailObject = GameObject::Create("InputTrail");
    if (parent) trailObject->transform()->SetParent(parent, false);
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0;
    // Starts silent, so no streak is drawn before emission is switched on.
    trail->emitting = false;
    out.inputTrail = trailObject->AddComponent<InputTrail>();
    out.inputTrail->camera = camera;
    out.inputTrail->trail = trail;
    out.inputTrail->inputManager = out.inputManager;
    return out;
}

// Parses first, copies second and checks last. Text that yields no data returns before `settings`
// is touched; after that point the old contents are replaced even when a problem is returned.
std::optional<std::string> ReadDifficultySettings(const std::string& text,
                                                  DifficultySettings& settings) {
    Engine::JsonReadResult result;
    std::optional<DifficultyJson> data =
        Engine::JsonUtility::FromJson<DifficultyJson>(text, &result);
    if (!data) return "not readable: " + result.ErrorText();
    // Lets the same settings be filled repeatedly without the levels of an earlier text piling up.
    settings.aiDifficultyLevels.clear();
    for (const LevelJson& level : data->aiDifficultyLevels)
        settings.aiDifficultyLevels.push_back(
            {level.level, ToVector(level.throwRangeX), ToVector(level.throwRangeY)});
    settings.negativeDifferencePinMassRange = ToVector(data->negativeDifferencePinMassRange);
    settings.positiveDifferencePinMassRange = ToVector(data->positiveDifferencePinMassRange);
    // The reader can return data and still have recorded errors, so this check is separate from
    // the one for missing data and follows the copying.
    if (!result.ok()) return result.ErrorText();
    if (settings.aiDifficultyLevels.empty()) return std::string("no difficulty level");
    // Requires level i at index i and reports the first mismatch. Levels 0, 1, 1 fail at position
    // 2, which says level 1; a gap or a table starting at 1 fails in the same way.
    for (size_t i = 0; i < settings.aiDifficultyLevels.size(); ++i)
        if (settings.aiDifficultyLevels[i].level != static_cast<int>(i))
            return "the record at position " + std::to_string(i) + " says level " +
                   std::to_string(settings.aiDifficultyLevels[i].level) +
                   "; levels are looked up by position";
    return std::nullopt;
}

// Returns the new component in every case, so callers get no failure value; trouble shows up in
// the error log.
DifficultySettings* AddDifficultySettings(GameObject* host, LeagueManager* leagueManager) {
    auto* settings = host->AddComponent<DifficultySettings>();
    settings->leagueManager = leagueManager;
    std::optional<std::string> text = Engine::Resources::LoadText(kDifficultyFile);
    if (!text) {
        Engine::Debug::LogError(std::string("DifficultySettings: the data file \"") +
                                kDifficultyFile + "\" is missing");
        return settings;
    }
    // Whatever was copied before the problem was found stays in the settings, for example a table
    // whose levels are out of order.
    if (auto problem = ReadDifficultySettings(*text, *settings))
        Engine::Debug::LogError(std::string("DifficultySettings: \"") + kDifficultyFile +
                                "\": " + *problem);
    return settings;
}

}  // namespace Content::Ball
