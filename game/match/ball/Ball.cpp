/*
 * Takes one ball through its cycle: waiting in hand, thrown, rolling, and back in hand. A local
 * player's swipe reaches Throw through the input events, while an opponent's ThrowAI is scheduled
 * when the ball is enabled or reset; both set isThrown and give the body one impulse. FixedUpdate
 * then bends the path and watches for a stop. A stop or ReachLaneEnd leads to Reset, whose delayed
 * ResetNow puts the ball back and lets FinishReset clear isThrown. Nearly all delayed steps are
 * filed under the ball's game object, so CancelPending drops them together.
 */
#include "game/match/ball/Ball.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Record.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/IBallCharacter.h"
#include "game/match/ball/IBallVisuals.h"
#include "game/match/ball/ISlingShot.h"
#include "game/match/ball/InputManager.h"
#include "game/match/ball/InputTrail.h"
#include "game/match/ball/LogText.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBallCamera.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/Inventory.h"

using Engine::Delegate;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kPixelsToUnits = 0.0065f;  // sideways drag per pixel
constexpr float kDragLeft = 1.5f;          // how far the drag goes from the spawn point
constexpr float kDragRight = 2.5f;
constexpr float kDragSmoothing = 10;    // share of the distance per second
constexpr float kCurveDistance = 75;    // units over which the curve's drift is aimed off
constexpr float kStopSpeed = 1.5f;      // units per second
constexpr float kWaitingHeight = 0.5f;  // the ball's centre above the floor in hand
constexpr float kFinishDelay = 0.75f;   // the ball stays thrown this long after a reset
constexpr float kCanBeStoppedDelay = 1;
constexpr float kWindUp = 0.8f;  // an opponent's throw animation before release
constexpr float kStrikeRadius = 10;
constexpr int kAIPowerDelta = 5;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector2 Normalised(Vector2 v) {
    const float length = v.magnitude();
    return length > kTiny ? v / length : Vector2::zero();
}

Vector3 Normalised(Vector3 v) {
    const float length = v.magnitude();
    return length > kTiny ? v / length : Vector3::zero();
}

// The tag may sit on the collider or on the object that was hit; either one counts.
bool Tagged(const Engine::Collision& collision, const char* tag) {
    return (collision.collider && collision.collider->CompareTag(tag)) ||
           (collision.gameObject && collision.gameObject->CompareTag(tag));
}

}  // namespace

Ball::~Ball() = default;

// ---- creation and lookups ----

void Ball::Awake() {
    rb_ = GetComponent<Engine::Rigidbody>();
    FindCollaborators();
    // Kept so that ResetNow can undo any change of scale made during a throw.
    initialScale = transform()->localScale();
    if (AudioManager* audio = AudioManager::Instance()) {
        if (audioSourceImpact) audioSourceImpact->clip = audio->ballImpactSound;
        if (audioSourceRolling) audioSourceRolling->clip = audio->ballRollingSound;
    }
    // The ball's own choice of item hangs on onReset like any outside listener, so it runs within
    // ResetNow, and clearing the event ends it.
    onReset.Add(Delegate<void()>::Bind(this, &Ball::ChooseBall));
    ShowArrows(false);
}

void Ball::FindCollaborators() {
    // Whatever is still missing at this point stays empty and is looked up again by the accessors
    // below when it is first needed.
    input_ = InputManager::Instance();
    round_ = LaneScene::Round();
    difficulty_ = DifficultySettings::Instance();
    inventory_ = round_ ? round_->GetComponent<Inventory>() : nullptr;
    if (!inventory_) inventory_ = Engine::FindFirstObjectByType<Inventory>(true);
}

// Tries again while the reference is empty. The result can still be null, so callers check it.
InputManager* Ball::Input() {
    if (!input_) input_ = InputManager::Instance();
    return input_.Get();
}

RoundManager* Ball::Round() {
    if (!round_) round_ = LaneScene::Round();
    return round_.Get();
}

Inventory* Ball::GetInventory() {
    if (!inventory_) {
        RoundManager* round = Round();
        inventory_ = round ? round->GetComponent<Inventory>() : nullptr;
        if (!inventory_) inventory_ = Engine::FindFirstObjectByType<Inventory>(true);
    }
    return inventory_.Get();
}

DifficultySettings* Ball::Difficulty() {
    if (!difficulty_) difficulty_ = DifficultySettings::Instance();
    return difficulty_.Get();
}

// Prefers the lane scene's camera if it implements the interface, and otherwise searches the
// scene. The result is not cached, so a change of camera is picked up at the next call.
IBallCamera* Ball::Camera() const {
    if (auto* rig = dynamic_cast<IBallCamera*>(LaneScene::Camera())) return rig;
    return Engine::FindFirstObjectByType<IBallCamera>(true);
}

IBallCharacter* Ball::Character() const {
    return GetComponent<IBallCharacter>();
}

IBallVisuals* Ball::Visuals() const {
    return GetComponent<IBallVisuals>();
}

ISlingShot* Ball::Sling() const {
    return dynamic_cast<ISlingShot*>(slingShot.Get());
}

// Without a player the ball is not local, so IsAI is true for it and it throws by itself once
// enabled.
bool Ball::IsLocal() const {
    return onlinePlayer && onlinePlayer->isLocalPlayer;
}

bool Ball::IsAI() const {
    return !IsLocal();
}

std::string Ball::PlayerName() const {
    return onlinePlayer ? onlinePlayer->playerName : std::string();
}

void Ball::OnDestroy() {
    // The handlers are bound to this object, so they have to leave the input and player events
    // before it goes away; SetInteractable(false) removes them.
    CancelPending();
    SetInteractable(false);
}

void Ball::CancelPending() {
    ActionScheduler::Cancel(gameObject());
    // A reset whose delayed step was dropped here would otherwise refuse every later one.
    resetScheduled = false;
}

// ---- set-up ----

void Ball::InitPlayer(const std::shared_ptr<OnlinePlayer>& player) {
    // Stored first, because IsLocal, used in the lines below, reads it.
    onlinePlayer = player;
    if (IBallCharacter* character = Character()) character->InitCharacter(!IsLocal(), player);
    // The finger trail follows the local player's ball, handed over through the scene hub.
    if (IsLocal()) {
        if (GameManager* hub = GameManager::Instance())
            hub->SetPlayerInstances(this);
        else if (auto* trail = Engine::FindFirstObjectByType<InputTrail>(true))
            trail->SetPlayerBall(this);
    }
    if (IBallVisuals* visuals = Visuals()) visuals->Init(player, this);
}

void Ball::SetLane(Lane* laneValue) {
    // A null lane clears the skill manager as well, so the two stay a matching pair.
    lane = laneValue;
    skillManager = laneValue ? laneValue->GetComponent<SkillManager>() : nullptr;
}

void Ball::SetSpawnpoint(Engine::Transform* spawnpoint) {
    if (!spawnpoint) {
        Engine::Debug::LogWarning("Ball: no spawn point given; the ball stays where it is");
        return;
    }
    // Two records are kept: the transform stays the centre of the drag range, while the copied
    // position is where the ball waits and moves along with a drag.
    lastSpawnpoint = spawnpoint;
    temporarySpawnpoint = spawnpoint->position();
    Engine::Debug::Log("Animation SetSpawnpoint: " + BallLogText::Vector(temporarySpawnpoint));
    transform()->SetPositionAndRotation(spawnpoint->position(), spawnpoint->rotation());
    if (isSlingShot)
        if (ISlingShot* sling = Sling()) sling->SetSpawnpoint(spawnpoint->position());
}

void Ball::SetBallType(BallType ballType) {
    if (IBallVisuals* visuals = Visuals()) visuals->SetBallType(ballType);
}

void Ball::ShowArrows(bool show) {
    if (arrows) arrows->SetActive(show);
}

// Switching off hides the arrows at once; switching on shows nothing by itself.
void Ball::SetArrowEnabled(bool value) {
    isArrowEnabled = value;
    if (!value) ShowArrows(false);
}

// Also clears the rotation, so a ball that has been rolling waits facing straight ahead again.
void Ball::Place(Vector3 position) {
    transform()->SetPositionAndRotation(position, Engine::Quaternion::identity());
}

void Ball::SetEnabled(bool isEnabledValue, bool alsoObject) {
    // Set before ResetAnimation, which returns at once for a disabled ball: the throwing pose and
    // the position are reset only on enabling.
    isEnabled = isEnabledValue;
    if (alsoObject) gameObject()->SetActive(isEnabledValue);
    ResetAnimation(Vector2::zero());
    if (arrows) {
        PlayerInfos* infos = PlayerInfos::Instance();
        ShowArrows(isEnabled && IsLocal() && infos && infos->levelId != 0);
    }
    if (isEnabled) {
        Place(temporarySpawnpoint);
        if (IsAI()) {
            // Opponents need no input; enabling the ball starts their turn. If two such calls are
            // pending, the one that comes up while the ball is thrown does nothing, since ThrowAI
            // checks isThrown.
            Ref<Ball> self(this);
            ActionScheduler::DelayedCall(Engine::Random::Range(1.5f, 3.0f), gameObject(), [self] {
                if (self) self->ThrowAI();
            });
        }
    }
    if (!isSlingShot)
        if (IBallCharacter* character = Character()) character->ShowCharacter(isEnabledValue);
}

// One list of handlers serves both adding and removing, so the two cannot drift apart. isSlingShot
// has to keep its value between the two calls, otherwise the drag handlers would be added but not
// removed.
void Ball::Subscribe(bool add) {
    InputManager* input = Input();
    if (input) {
        using Swipe = Delegate<void(const InputManager::Positions&, float)>;
        using Touch = Delegate<void(Vector2)>;
        auto follow = [add](auto& event, const auto& handler) {
            if (add)
                event.Add(handler);
            else
                event.Remove(handler);
        };
        follow(input->OnSwipeVertical, Swipe::Bind(this, &Ball::Throw));
        follow(input->OnStartTouch, Touch::Bind(this, &Ball::FirstTouch));
        follow(input->OnUpdateTouch, Touch::Bind(this, &Ball::UpdateAnimation));
        // With a slingshot the ball is not dragged sideways, and lifting the finger does not reset
        // the pose.
        if (!isSlingShot) {
            follow(input->OnUpdateTouch, Touch::Bind(this, &Ball::UpdateXPosition));
            follow(input->OnEndTouch, Touch::Bind(this, &Ball::ResetAnimation));
        }
    }
    const auto onState = Delegate<void(PlayerState)>::Bind(this, &Ball::UpdateState);
    if (add) {
        if (Player* player = Player::Instance()) {
            player->OnUpdateState.Add(onState);
            // Remembered so that removal goes to the same player object, even if another has
            // become the current instance by then.
            subscribedPlayer_ = player;
        }
    } else {
        if (Player* player = subscribedPlayer_.Get()) player->OnUpdateState.Remove(onState);
        subscribedPlayer_ = nullptr;
    }
}

// Handlers are added or removed only when the value changes, so repeated calls do not subscribe
// twice, though listeners are still told. A request refused because the player is not in the
// Playing state changes nothing and tells no one.
void Ball::SetInteractable(bool isInteractableValue) {
    if (isInteractableValue && !isInteractable) {
        // Without a state holder in the scene nothing forbids play.
        Player* player = Player::Instance();
        if (player && player->GetState() != PlayerState::Playing) return;
        Subscribe(true);
    } else if (!isInteractableValue && isInteractable) {
        Subscribe(false);
    }
    isInteractable = isInteractableValue;
    onSetInteractable.Invoke(isInteractableValue);
}

void Ball::UpdateState(PlayerState state) {
    Engine::Debug::Log("Ball UpdateState: " + Engine::EnumToString(state));
    // Disabling comes first, then the pending steps are dropped, among them an opponent's
    // scheduled throw and a scheduled reset.
    SetEnabled(state == PlayerState::Playing, true);
    if (state != PlayerState::Playing) CancelPending();
}

// ---- aiming ----

void Ball::FirstTouch(Vector2 touchPosition) {
    // The two starting values that UpdateXPosition measures a drag from: where the finger went
    // down and where the ball was at that moment.
    touchStartPosition = touchPosition;
    startInputXPosition = transform()->position().x;
}

void Ball::UpdateXPosition(Vector2 touchPosition) {
    InputManager* input = Input();
    if (isThrown || !isEnabled || !areSideMovementsEnabled || !input || !input->IsHorizontalInput())
        return;
    // A zero start counts as not yet set, so the drag begins at the current touch instead of
    // jumping by the whole touch position.
    if (touchStartPosition == Vector2::zero()) touchStartPosition = touchPosition;
    // The limits come from the fixed spawn point. The temporary one follows the drag, and limits
    // based on it would creep along with the ball.
    const float spawnX = lastSpawnpoint ? lastSpawnpoint->position().x : temporarySpawnpoint.x;
    const float target = Engine::Mathf::Clamp(
        startInputXPosition + (touchPosition.x - touchStartPosition.x) * kPixelsToUnits,
        spawnX - kDragLeft, spawnX + kDragRight);
    const Vector3 at = transform()->position();
    // At 60 frames a second the ball covers 10 / 60, about a sixth, of the remaining distance per
    // frame. The clamp keeps a frame longer than 0.1 s from overshooting the target.
    const float share = Engine::Mathf::Clamp01(kDragSmoothing * Engine::Time::deltaTime());
    const Vector3 moved = Vector3::LerpUnclamped(at, Vector3(target, at.y, at.z), share);
    Place(moved);
    // Saved so that ResetAnimation, called when the finger lifts, leaves the ball where it was
    // dragged to.
    temporarySpawnpoint = moved;
    if (!isSlingShot)
        if (IBallCharacter* character = Character()) character->ShowCharacter(isEnabled);
}

void Ball::UpdateAnimation(Vector2 touchPosition) {
    if (isSlingShot) {
        if (ISlingShot* sling = Sling()) sling->UpdateSlingShot(touchPosition, touchStartPosition);
        return;
    }
    InputManager* input = Input();
    if (input && input->IsVerticalInput() && !isThrown && isEnabled)
        if (IBallCharacter* character = Character())
            character->UpdateAnimation(touchPosition, touchStartPosition);
}

// The position is ignored; the parameter is there to fit the touch event. Once the ball is thrown
// this does nothing, so lifting the finger does not pull a rolling ball back into the hand.
void Ball::ResetAnimation(Vector2) {
    if (isThrown || !isEnabled) return;
    if (IBallCharacter* character = Character()) character->ResetAnimation();
    Engine::Debug::Log("Animation Reset1: " + BallLogText::Vector(temporarySpawnpoint));
    transform()->SetPosition(temporarySpawnpoint);
    Engine::Debug::Log("Animation Reset2: " + BallLogText::Vector(transform()->position()));
}

// ---- forces ----

float Ball::GetBallThrowSpeed() const {
    // The body's mass times the ratio, plus half a percent: a product of 1000 gives 1005. Despite
    // the name, both throws pass the result to MagnitudeToForce as the highest force.
    const float m = rb_ ? rb_->mass() : kMass;
    const float s = m * massToSpeedRatio;
    return s + s / 200;
}

float Ball::MagnitudeToForce(float magnitude, float maxThrowForce) const {
    // The lowest force, reached at the short end of magnitudeRange. With a maximum of 1000 and a
    // speedRangePercentage of 0.2 it is 800, and a swipe in the middle of the range gives 900,
    // before forceFactor is applied.
    const float a = maxThrowForce - speedRangePercentage * maxThrowForce;
    const float span = magnitudeRange.y - magnitudeRange.x;
    const float clamped = Engine::Mathf::Clamp(magnitude, magnitudeRange.x, magnitudeRange.y);
    // An empty range cannot be interpolated, so the share becomes a plain step: full force from
    // the upper bound on, otherwise the lowest.
    const float t = span > 0 ? (clamped - magnitudeRange.x) / span
                             : (clamped >= magnitudeRange.y ? 1.0f : 0.0f);
    return forceFactor * Engine::Mathf::Clamp(a + (maxThrowForce - a) * t, a, maxThrowForce);
}

float Ball::ForceToVelocity(float force, float maxThrowForce) const {
    const float a = maxThrowForce - speedRangePercentage * maxThrowForce;
    const float span = maxThrowForce - a;
    // Maps the same force range onto speeds from 30 to 53. With a maximum of 1000 and a share of
    // 0.2, a force of 900 gives 100 * 23 / 200 + 30 = 41.5. The clamp matters because the force
    // passed in already includes forceFactor and may lie outside the range.
    const float v = span > 0 ? (force - a) * 23 / span + 30 : 30;
    return Engine::Mathf::Clamp(v, 30.0f, 53.0f);
}

void Ball::SetBodyKinematic(bool kinematic) {
    Engine::Rigidbody* rb = rb_.Get();
    if (!rb) return;
    rb->SetIsKinematic(kinematic);
    // Interpolation smooths motion that physics drives; a ball in hand is placed directly and does
    // without it.
    rb->SetInterpolation(kinematic ? Engine::RigidbodyInterpolation::None
                                   : Engine::RigidbodyInterpolation::Interpolate);
}

// ---- the throws ----

void Ball::Throw(const std::vector<Vector2>& positions, float) {
    // A pending reset also blocks the throw, since it would soon take the ball back. Two points
    // are the least that give a direction.
    if (isThrown || !isEnabled || resetScheduled || positions.size() < 2) return;
    CancelPending();

    const Vector2 full = positions.back() - positions.front();
    const float length = full.magnitude();
    const Vector2 s = length > kTiny ? full / length : Vector2::zero();
    // The direction to the middle sample, counted by index and not by distance. With just two
    // samples that is the last one, so both directions agree and no curve results.
    const Vector2 m = Normalised(positions[positions.size() / 2] - positions.front());

    Vector2 d{0, 1};
    if (!straightMode) {
        const float k = throwDirectionAngleFactor;
        // Pulls the swipe towards straight ahead with weight k. For k = 3 a swipe along (0.6, 0.8)
        // becomes (0.15, 0.95) before normalising, so 37 degrees off centre shrink to about 9.
        d = Normalised((Vector2(0, 1) * k + s) / (k + 1));
    }
    // Up on the screen becomes forward on the lane, so the swipe's y goes into z.
    Vector3 direction{d.x, 0, d.y};

    const float speed = GetBallThrowSpeed();
    // The strength depends on the length of the swipe alone; its duration, the second parameter,
    // is not used.
    const float force = MagnitudeToForce(length, speed);
    if (IsLocal())
        Engine::Debug::Log("BallMaxSpeed: " + BallLogText::Number(speed) +
                           " Force: " + BallLogText::Number(force) +
                           " ThrowDirection: " + BallLogText::Vector(direction));

    // One minus the cosine of the angle between the first half and the whole stroke: 0 for a
    // straight swipe, 0.5 at 60 degrees, 1 at 90.
    curveAmplitude = 1 - Vector2::Dot(m, s);
    isCurve = curveAmplitude > curveCancelValue;
    if (isCurve) {
        // The amplitude counts up to 0.05, which is reached at about 18 degrees. With a
        // curveCancelValue of 0.05 or more, all curves are therefore equally strong and differ
        // just in side.
        const float magnitude = std::fmin(std::fabs(curveAmplitude), 0.05f) * curveFactorForce;
        // A first half lying to the left of the whole stroke means the finger swung right, which
        // gives a positive factor and a push to the ball's right.
        curveFactor = m.x < s.x ? magnitude : -magnitude;
        const float v = ForceToVelocity(force, 1000);
        // The angle at which a constant sideways acceleration drifts the ball over the lane;
        // the throw is aimed that much against the curve.
        const float sine =
            Engine::Mathf::Clamp(kCurveDistance * curveFactor / (2 * v * v), -1.0f, 1.0f);
        const float theta = std::asin(sine);
        // The factor turns radians into degrees and flips the sign, so the aim goes against the
        // curve. A curveFactor of 2 at speed 50 gives a sine of 75 * 2 / 5000 = 0.03, about 1.7
        // degrees.
        direction = Engine::Quaternion::AngleAxis(theta * -57.29578f, Vector3::up()) * direction;
        Engine::Debug::Log("CurveFactor: " + BallLogText::Number(curveFactor) +
                           " CurveAmplitude: " + BallLogText::Number(curveAmplitude) +
                           " Force: " + BallLogText::Number(force) +
                           " ThrowDirection: " + BallLogText::Vector(direction));
    }
    // A throw that would go backwards is dropped before isThrown is set, so the ball stays in
    // hand.
    if (direction.z < 0) return;

    isThrown = true;
    if (IBallCharacter* character = Character()) character->AttachBallToHand(false);
    // Has to come before AddForce, because a kinematic body does not respond to forces.
    SetBodyKinematic(false);
    // Takes the ball off the input events for the whole roll; FinishReset puts it back on them.
    SetInteractable(false);
    if (rb_) rb_->AddForce(direction * force, Engine::ForceMode::Impulse);
    ShowArrows(false);
    onBallThrow.Invoke();
    if (IBallCamera* camera = Camera()) camera->FollowBall();
    Ref<Ball> self(this);
    // For the first second a slow ball is not taken for a stopped one, which gives the impulse
    // time to act.
    ActionScheduler::DelayedCall(kCanBeStoppedDelay, gameObject(), [self] {
        if (self) self->canBeStopped = true;
    });
}

void Ball::ThrowAI() {
    if (isThrown || !isEnabled) return;
    Vector3 direction = Vector3::forward();
    if (DifficultySettings* difficulty = Difficulty()) {
        const AiDifficultyLevel level =
            difficulty->GetAiDifficultyLevel(onlinePlayer ? onlinePlayer->AiDifficultyLevel : 0);
        // The two draws form a vector whose direction alone counts: x = 0.1 with z = 1 aims about
        // 6 degrees to the side, and so does 0.2 with 2.
        const float x = Engine::Random::Range(level.throwRangeX.x, level.throwRangeX.y);
        const float z = Engine::Random::Range(level.throwRangeY.x, level.throwRangeY.y);
        direction = Normalised(Vector3(x, 0, z));
    } else if (!warnedDifficulty_) {
        warnedDifficulty_ = true;
        Engine::Debug::LogWarning(
            "Ball: no difficulty settings in the scene; opponents throw straight");
    }
    const float speed = GetBallThrowSpeed();
    // Opponents draw a swipe length from the top 15 percent of the limit, so their throws are near
    // full force.
    const float length = Engine::Random::Range(0.85f * magnitudeRange.y, magnitudeRange.y);
    const float force = MagnitudeToForce(length, speed);

    // Set before the wind-up and not at release, so a second call during the animation cannot
    // start another throw.
    isThrown = true;
    if (IBallCharacter* character = Character()) {
        character->AttachBallToHand(true);
        character->PlayAnimation(true, "isThrowing");
    }
    Ref<Ball> self(this);
    // Direction and force are settled now and copied into the step. Like the step nested in it,
    // this one is filed under the ball, so cancelling during the wind-up means no release at all.
    ActionScheduler::DelayedCall(kWindUp, gameObject(), [self, direction, force] {
        if (!self) return;
        self->SetBodyKinematic(false);
        if (IBallCharacter* character = self->Character()) character->AttachBallToHand(false);
        if (self->rb_) self->rb_->AddForce(direction * force, Engine::ForceMode::Impulse);
        self->isCurve = true;
        self->onBallThrow.Invoke();
        ActionScheduler::DelayedCall(kCanBeStoppedDelay, self->gameObject(), [self] {
            if (!self) return;
            self->canBeStopped = true;
            if (IBallCharacter* character = self->Character())
                character->PlayAnimation(false, "isThrowing");
        });
    });
}

// ---- rolling ----

void Ball::Update() {
    if (!isThrown || !isEnabled) return;
    if (IBallVisuals* visuals = Visuals()) visuals->UpdateEffects();
}

void Ball::FixedUpdate() {
    if (!isThrown || !isEnabled) return;
    Engine::Rigidbody* rb = rb_.Get();
    if (isCurve && rb) {
        // Applied as an acceleration, so the bend does not depend on the ball's mass.
        rb->AddForce(transform()->right() * curveFactor, Engine::ForceMode::Acceleration);
        const float step = curveFactorDecay * Engine::Time::fixedDeltaTime();
        // The curve fades steadily towards zero from either side: a factor of 2 with a decay of 1
        // per second is used up after two seconds. From then on it hovers within one step of zero.
        curveFactor += curveFactor >= 0 ? -step : step;
    }
    // With nothing within one unit below, the ball has left the floor and the rolling sound ends;
    // a later landing can start it again.
    if (!Engine::Physics::Raycast(transform()->position(), Vector3::down(), 1.0f))
        if (audioSourceRolling) audioSourceRolling->Stop();
    // After the lane's end ReachLaneEnd has its own reset with its own delay, so this check stands
    // back. While the ball stays slow it calls Reset at every step, and Reset ignores the repeats.
    if (canBeStopped && rb && rb->velocity().magnitude() < kStopSpeed && !reachedLaneEnd)
        Reset(1, true);
}

void Ball::OnCollisionEnter(const Engine::Collision& collision) {
    if (isThrown && (Tagged(collision, "Ground") || Tagged(collision, "Alley"))) {
        AudioManager* audio = AudioManager::Instance();
        // A rolling sound already playing means the ball is on the floor, so the impact is heard
        // on landing and not at each new floor contact.
        const bool rolling = audioSourceRolling && audioSourceRolling->isPlaying();
        if (!rolling && IsLocal() && audio && audio->isSoundEnabled) {
            if (audioSourceImpact) audioSourceImpact->Play();
            if (audioSourceRolling) {
                audioSourceRolling->loop = true;
                audioSourceRolling->Play();
            }
        }
    } else if (Tagged(collision, "Pin")) {
        // A collision may come without contact points; the ball's own position then stands in for
        // the place of the hit.
        const Vector3 point =
            collision.contacts.empty() ? transform()->position() : collision.contacts[0].point;
        onPinHit.Invoke(point);
        if (strikeMode) {
            // In strike mode one hit pushes the pins all around it. The colliders carry the tag
            // while the body sits on their parent, so a pin with several tagged colliders is
            // pushed once for each.
            for (Engine::Collider* other : Engine::Physics::OverlapSphere(point, kStrikeRadius)) {
                if (!other || !other->CompareTag("Pin")) continue;
                Engine::Transform* parent = other->transform()->parent();
                Engine::Rigidbody* body =
                    parent ? parent->gameObject()->GetComponent<Engine::Rigidbody>() : nullptr;
                if (!body) continue;
                // Light pins get a push of twice their mass, capped at 1: a mass of 0.3 gives 0.6,
                // and from 0.5 upwards it is 1.
                body->AddExplosionForce(Engine::Mathf::Clamp(2 * body->mass(), 0.0f, 1.0f), point,
                                        kStrikeRadius, 0);
            }
        }
    } else {
        // Hitting anything but the floor or a pin ends the curve for this throw.
        isCurve = false;
    }
}

// ---- back in hand ----

void Ball::Reset(float delay, bool isInteractableCall) {
    // The first request wins: its delay and flag stand, and later ones are ignored until ResetNow
    // or CancelPending clears the mark.
    if (resetScheduled) return;
    resetScheduled = true;
    if (IsLocal()) Engine::Debug::Log("Ball: Reset Player");
    Ref<Ball> self(this);
    ActionScheduler::DelayedCall(delay, gameObject(), [self, delay, isInteractableCall] {
        if (self) self->ResetNow(delay, isInteractableCall);
    });
}

void Ball::FinishReset(bool isInteractableCall) {
    // Until this point the ball counts as thrown even though it is already back in place, which
    // keeps new throws and drags out.
    isThrown = false;
    if (isInteractableCall && IsLocal()) SetInteractable(true);
}

void Ball::ResetNow(float delay, bool isInteractableCall) {
    Engine::Debug::Log("Ball: Reset Delayed");
    // After a delayed reset the ball stays thrown for another kFinishDelay, the same time the
    // camera is given to move back. A delay of zero finishes at once.
    if (delay != 0) {
        Ref<Ball> self(this);
        ActionScheduler::DelayedCall(kFinishDelay, gameObject(), [self, isInteractableCall] {
            if (self) self->FinishReset(isInteractableCall);
        });
    } else {
        FinishReset(isInteractableCall);
    }
    isCurve = false;
    canBeStopped = false;
    resetScheduled = false;
    curveFactor = 0;

    if (Engine::Rigidbody* rb = rb_.Get()) {
        // The velocities are cleared while the body is dynamic, and then it is made kinematic, so
        // no motion is carried over into the next throw.
        if (rb->isKinematic()) rb->SetIsKinematic(false);
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
        SetBodyKinematic(true);
    }
    transform()->SetLocalScale(initialScale);
    if (IsLocal()) {
        if (audioSourceRolling) audioSourceRolling->Stop();
        if (IBallCamera* camera = Camera()) camera->MoveToIdle(kFinishDelay, true);
    }

    // The lane's current spawn point takes over, if there is one. The waiting position is then
    // rebuilt from it, which discards the last drag.
    if (lane)
        if (Engine::Transform* spawn = lane->GetSpawnPoint()) lastSpawnpoint = spawn;
    if (lastSpawnpoint) {
        const Vector3 spawn = lastSpawnpoint->position();
        temporarySpawnpoint = Vector3(spawn.x, kWaitingHeight, spawn.z);
    }
    // Comes after the spawn point is updated, because ChooseBall, called from here, reads it for
    // the skill's particles.
    onReset.Invoke();

    Place(temporarySpawnpoint);
    if (!isSlingShot)
        if (IBallCharacter* character = Character()) character->ShowCharacter(isEnabled);
    if (isEnabled && IsAI()) {
        Ref<Ball> self(this);
        // The shortest wait has to stay above kFinishDelay: ThrowAI gives up while isThrown is
        // still set, and that turn's throw would be lost.
        ActionScheduler::DelayedCall(Engine::Random::Range(1.0f, 2.0f), gameObject(), [self] {
            if (self) self->ThrowAI();
        });
    }
}

void Ball::ChooseBall() {
    Inventory* inventory = GetInventory();
    RoundManager* round = Round();
    // Starts from a random item and lets the cases below replace it. In a duel an opponent takes
    // the item with kDuelBallId and keeps the random one if the inventory has none.
    std::shared_ptr<const BallItem> chosen = inventory ? inventory->GetRandomBallItem() : nullptr;
    if (inventory && IsAI() && round && round->IsDuelMode()) {
        for (const auto& item : inventory->BallItems())
            if (item && item->id == kDuelBallId) {
                chosen = item;
                break;
            }
    }
    if (IsLocal() && isEnabled) {
        // An enabled local ball uses the equipped item, which the best one replaces when the skill
        // applies in the final phase. Without an inventory the choice is null and is passed on as
        // such.
        chosen = inventory ? inventory->GetEquippedBallItem() : nullptr;
        if (inventory && skillManager && skillManager->IsTopDeck() && round &&
            round->IsFinalPhase()) {
            if (const ItemSummary* best = inventory->GetBestBallItem())
                chosen = std::dynamic_pointer_cast<const BallItem>(best->item);
            Ref<SkillManager> skills = skillManager;
            const Vector3 at = lastSpawnpoint ? lastSpawnpoint->position() : temporarySpawnpoint;
            ActionScheduler::DelayedCall(1, gameObject(), [skills, at] {
                if (skills) skills->PlayParticules(SkillType::TopDeck, at);
            });
        }
        onBallUpdate.Invoke(chosen);
    }
    if (IBallVisuals* visuals = Visuals()) visuals->UpdateBall(chosen);
    // Every choice gets the same mass, so the throwing force does not vary with the item. The
    // item's strength goes into powerLevel and from there into scaledPinMass.
    if (rb_) rb_->SetMass(kMass);

    // The power of this throw and the pin mass it scales to; no pin takes that mass.
    if (IsLocal()) {
        const ItemValues* values =
            chosen && inventory ? inventory->GetItemValues(chosen->id) : nullptr;
        powerLevel = values ? values->statValue : 0;
        // The bonus is a share on top: a power of 50 with a bonus of 0.2 becomes 60.
        if (skillManager && skillManager->IsMass()) powerLevel *= 1 + skillManager->MassBonus();
    } else if (DifficultySettings* difficulty = Difficulty()) {
        powerLevel = static_cast<float>(difficulty->GetAiPowerLevel(kAIPowerDelta));
    }
    if (DifficultySettings* difficulty = Difficulty())
        scaledPinMass = difficulty->GetScaledPinMass(powerLevel);
}

void Ball::ReachLaneEnd() {
    if (reachedLaneEnd) return;
    // Set before the reset is requested, so further calls do not trigger the lane skill again and
    // FixedUpdate leaves the slowing ball alone.
    reachedLaneEnd = true;
    const float delay = lane && lane->TriggerLaneSkill() ? 2.5f : 1.0f;
    // If the ball had already slowed down and asked for a reset, this request is ignored and the
    // earlier, possibly shorter delay stands.
    Reset(delay, true);
    // Not filed under the ball: cancelling the ball's steps must not leave the flag set.
    Ref<Ball> self(this);
    ActionScheduler::DelayedCall(delay, [self] {
        if (self) self->reachedLaneEnd = false;
    });
}

// ---- small operations ----

void Ball::StopSound() {
    // Filed under the ball, so a throw or a cancel within the half second also drops this step and
    // the sounds play on.
    Ref<Ball> self(this);
    ActionScheduler::DelayedCall(0.5f, gameObject(), [self] {
        if (!self) return;
        if (self->audioSourceRolling) self->audioSourceRolling->Stop();
        if (self->audioSourceImpact) self->audioSourceImpact->Stop();
    });
}

void Ball::Disconnect() {
    onBallThrow.Clear();
    onBallUpdate.Clear();
    onThrowWasted.Clear();
    // This removes the ball's own ChooseBall along with the outside listeners. The input handlers
    // are a separate matter and leave through SetInteractable(false).
    onReset.Clear();
    onSetInteractable.Clear();
    canBeStopped = false;
}
