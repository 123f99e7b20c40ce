/*
 * Turns picked skills into effects on the thrown ball and the pins near it. Init ties the
 * component to a ball, a frame keeper and, for the local player, the skill picker; a pick then
 * sets flags and values or hooks a handler to the ball's pin hits. A throw schedules growth and
 * splitting, a pin hit runs the pushes under cooldowns, and Update handles sticking, homing and
 * moving particles. The skill tree has to be found before Init, which skips the picker and the
 * extra life without one. What was subscribed is remembered, so a new Init or the destruction can
 * undo it.
 */
#include "game/match/lane/SkillManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/NumberFormat.h"
#include "engine/storage/Record.h"
#include "engine/tween/Tweens.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ISkillPicker.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillTree.h"

using Engine::Delegate;
using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Transform;
using Engine::Vector3;
using PinHitHandler = Delegate<void(Vector3)>;

namespace {

// Measured from the contact point, not from the ball.
constexpr float kPowerRadius = 1;
constexpr float kPinSeekerRadius = 11;
constexpr float kPinSeekerSideRange = 4.5f;
// Starting bound of the nearest-pin search. It must stay well above kPinSeekerRadius, or pins
// inside the sphere would be passed over.
constexpr float kPinSeekerBestDistance = 100;
constexpr float kStickyRayLength = 5;
// Added to kGrowDelay this gives the full size 0.5 + 0.75 = 1.25 s after the throw.
constexpr float kGrowDuration = 0.75f;
// As long as kCooldown, so the particles keep up with the ball until the next hit can trigger the
// skill.
constexpr float kFollowDuration = 2;
const Vector3 kDoubleParticlesOffset{0.5f, 0, 0};
const Vector3 kPinSeekerParticlesOffset{0, 0.9f, -0.5f};

// A missing tree and a skill without an instance both count as level 0, so callers need no check
// beyond "> 0".
int LevelOf(const SkillTree* tree, SkillType type) {
    if (!tree) return 0;
    auto instance = tree->GetSkillInstance(type);
    return instance ? instance->level : 0;
}

// What a copy of the ball keeps: its body, its colliders and what draws it. Everything else
// (the ball's own logic, its looks' logic, the bowler, the sounds) is left off.
bool KeptOnCopy(const Engine::Component* c) {
    // Components that are not behaviours, the transform among them, stay without being named. A
    // behaviour has to match one of the four casts to stay.
    return !c->IsBehaviour() || dynamic_cast<const Rigidbody*>(c) ||
           dynamic_cast<const Engine::Collider*>(c) || dynamic_cast<const Engine::MeshFilter*>(c) ||
           dynamic_cast<const Engine::Renderer*>(c);
}

// Works down the whole hierarchy. Child objects stay even when they lose every component, so the
// poses of the parts below them hold.
void StripToPhysics(GameObject* go) {
    // Immediate destruction matters here: a deferred one would leave the components in place when
    // the build scope closes, and they would wake.
    for (Engine::Component* c : go->GetAllComponents())
        if (!KeptOnCopy(c)) Engine::Object::DestroyImmediate(c);
    for (Transform* child : go->transform()->children()) StripToPhysics(child->gameObject());
}

// A plain physical copy of the ball's object at its pose. Built in one build scope and
// stripped before the scope closes, so nothing but the body and the colliders ever wakes on
// it: none of the ball's components (nor the handlers their events hold) is copied. Removed
// rather than switched off, because a switched-off component still wakes and still receives
// the collisions of its object.
GameObject* PlainCopyOf(GameObject* original) {
    Engine::World::BuildScope scope;
    GameObject* copy = GameObject::Create(original->name + "(Double)");
    copy->tag = original->tag;
    copy->layer = original->layer;
    Transform* from = original->transform();
    copy->transform()->SetPositionAndRotation(from->position(), from->rotation());
    // The copy has no parent, so the world scale of the original becomes its local scale. A ball
    // already grown to 1.5 gives a copy of 1.5.
    copy->transform()->SetLocalScale(from->lossyScale());
    // From the root object just the body is taken over; colliders and renderers come with the
    // children below.
    if (auto* body = original->GetComponent<Rigidbody>()) copy->AddComponent<Rigidbody>(*body);
    // A list of its own, so that instantiating parts cannot disturb the iteration.
    const std::vector<Transform*> children = from->children();
    for (Transform* child : children) {
        GameObject* part = Engine::Templates::Instantiate(child->gameObject(), copy->transform());
        if (part) part->name = child->gameObject()->name;
    }
    StripToPhysics(copy);
    return copy;
}

}  // namespace

void SkillManager::Awake() {
    // A tree assigned beforehand is kept. Without a round manager the reference stays null, and
    // the skill queries then answer false or 0.
    if (!skillTree)
        if (RoundManager* round = LaneScene::Round()) skillTree = round->GetComponent<SkillTree>();
}

void SkillManager::OnDestroy() {
    Unsubscribe();
}

// Works on the remembered references rather than on ball and frameManager, because those may
// already name other objects. An object destroyed in the meantime reads as null and is skipped.
// Calling it with nothing subscribed does nothing, which lets Init call it first.
void SkillManager::Unsubscribe() {
    if (ISkillPicker* picker = subscribedPicker_.Get())
        picker->onSkillPicked.Remove(
            Delegate<void(std::shared_ptr<SkillInstance>)>::Bind(this, &SkillManager::PickSkill));
    if (FrameManager* frames = subscribedFrames_.Get())
        frames->onExtraLife.Remove(Delegate<void()>::Bind(this, &SkillManager::ExtraLife));
    if (IBall* b = subscribedBall_.Get()) {
        b->onBallThrow.Remove(Delegate<void()>::Bind(this, &SkillManager::ActiveEquippedSkills));
        // The loop runs until Remove finds no more, so no handler is left however many times it
        // was added. Skills that were not picked end it at the first try.
        for (auto handler : {&SkillManager::Power, &SkillManager::Bounce, &SkillManager::Nitro})
            while (b->onPinHit.Remove(PinHitHandler::Bind(this, handler))) {
            }
    }
    subscribedPicker_ = nullptr;
    subscribedFrames_ = nullptr;
    subscribedBall_ = nullptr;
}

bool SkillManager::IsReroll() const {
    return LevelOf(skillTree.Get(), SkillType::Reroll) > 0;
}

// Passive skills such as this one set no flag in PickSkill; the tree's present level decides.
bool SkillManager::IsMass() const {
    return LevelOf(skillTree.Get(), SkillType::Mass) > 0;
}

float SkillManager::MassBonus() const {
    if (!skillTree) return 0;
    auto instance = skillTree->GetSkillInstance(SkillType::Mass);
    return instance ? instance->GetCurrentValue() : 0;
}

// May be called again with other objects, and any of the three pointers may be null: the part that
// depends on it is left out.
void SkillManager::Init(IBall* laneBall, FrameManager* frames, ISkillPicker* skillPicker) {
    Engine::Debug::Log("SkillManager: Init");
    // Has to come before the new subscriptions, since it clears the references that they fill in.
    Unsubscribe();
    ball = laneBall;
    frameManager = frames;
    // Without a frame keeper or a player the lane counts as an opponent's: it hears no picks and
    // leaves hasExtraLife as it is.
    const bool localBall = frames && frames->player && frames->player->isLocalPlayer;
    if (localBall && skillTree) {
        if (skillPicker) {
            skillPicker->onSkillPicked.Add(Delegate<void(std::shared_ptr<SkillInstance>)>::Bind(
                this, &SkillManager::PickSkill));
            subscribedPicker_ = skillPicker;
        }
        hasExtraLife = LevelOf(skillTree.Get(), SkillType::ExtraLife) > 0;
    }
    // Throws and the spent extra life are listened to on opponents' lanes too. Their skill flags
    // are simply not raised by the picker.
    if (laneBall) {
        laneBall->onBallThrow.Add(
            Delegate<void()>::Bind(this, &SkillManager::ActiveEquippedSkills));
        subscribedBall_ = laneBall;
    }
    if (frames) {
        frames->onExtraLife.Add(Delegate<void()>::Bind(this, &SkillManager::ExtraLife));
        subscribedFrames_ = frames;
    }
}

// Pin hits are subscribed when a skill is picked, not in Init, so a ball without such skills
// carries no handler of this component. The subscription stays after a hit; the cooldown flags
// decide which hits count.
void SkillManager::SubscribePinHit(void (SkillManager::*handler)(Vector3)) {
    IBall* b = ball.Get();
    if (!b) return;
    b->onPinHit.AddOnce(PinHitHandler::Bind(this, handler));
    // Recorded here as well, so that Unsubscribe reaches the ball which really holds the handler.
    subscribedBall_ = b;
}

// Power and Bounce have no flag of their own: the handler on the ball is what makes them active.
// The value is stored before the handler is added, so the first hit already uses it.
void SkillManager::PickSkill(std::shared_ptr<SkillInstance> skillInstance) {
    if (!skillInstance) return;
    Engine::Debug::Log("Picked skill: " + std::to_string(skillInstance->id));
    // Read once, at the pick. A later level change in the tree reaches the stored value through
    // another pick.
    const float v = skillInstance->GetCurrentValue();
    switch (skillInstance->type) {
        case SkillType::Power:
            powerForce = v;
            SubscribePinHit(&SkillManager::Power);
            break;
        case SkillType::Bounce:
            bounceForce = v;
            SubscribePinHit(&SkillManager::Bounce);
            break;
        case SkillType::Grow:
            isGrow = true;
            growFactor = v;
            break;
        case SkillType::Gambler:
            isGambler = true;
            break;
        case SkillType::Windfall:
            isWindfall = true;
            windfallChance = v;
            break;
        case SkillType::Convert:
            isConvert = true;
            break;
        case SkillType::Sticky:
            isSticky = true;
            break;
        case SkillType::Homing:
            isPinSeeker = true;
            pinSeekerRatio = v;
            break;
        case SkillType::Restack:
            isRestack = true;
            break;
        case SkillType::Nitro:
            isNitro = true;
            nitroForce = v;
            SubscribePinHit(&SkillManager::Nitro);
            break;
        case SkillType::TopDeck:
            isTopDeck = true;
            break;
        case SkillType::Double:
            isDouble = true;
            break;
        // Skills that act elsewhere, such as Mass, end here and change nothing; Mass is read from
        // the tree by IsMass and MassBonus.
        default:
            break;
    }
}

// The flags are looked at when the ball is thrown; the delayed calls do not check them again. With
// both skills active the ball grows from 0.5 s on and splits at 1 s, so the copy takes the scale
// reached by then.
void SkillManager::ActiveEquippedSkills() {
    Engine::Ref<SkillManager> self(this);
    if (isGrow)
        ActionScheduler::DelayedCall(kGrowDelay, gameObject(), [self] {
            // The weak reference is tested once more when the delay ends, so a destroyed component
            // is not called.
            if (self) self->Grow();
        });
    if (isDouble)
        ActionScheduler::DelayedCall(kDoubleDelay, gameObject(), [self] {
            if (self) self->Double();
        });
}

// Looked up at each call rather than cached, so that a ball replaced by Init or already destroyed
// leaves no stale pointer.
Rigidbody* SkillManager::BallBody() const {
    IBall* b = ball.Get();
    return b ? b->gameObject()->GetComponent<Rigidbody>() : nullptr;
}

// The pointer to member lets the three pin-hit skills and homing share one timer while each keeps
// its own flag.
void SkillManager::StartCooldown(bool SkillManager::*flag, float delay) {
    // Raised at once, before the caller applies its effect: one ball can touch several pins in the
    // same step, and the second contact must already be turned away.
    this->*flag = true;
    Engine::Ref<SkillManager> self(this);
    ActionScheduler::DelayedCall(delay, gameObject(), [self, flag] {
        if (self) self.Get()->*flag = false;
    });
}

void SkillManager::Power(Vector3 collisionPosition) {
    if (powerIsOnCooldown) return;
    Engine::Debug::Log("Power skill triggered");
    StartCooldown(&SkillManager::powerIsOnCooldown, kCooldown);
    // The push runs from the ball to the pin, not from the contact point. With the ball at (0, 1,
    // 0), a pin at (0.3, 1, 1.5) and a force of 3, the impulse is about (0.59, 0, 2.94).
    const Vector3 from = ball ? ball->transform()->position() : collisionPosition;
    for (Engine::Collider* collider :
         Engine::Physics::OverlapSphere(collisionPosition, kPowerRadius)) {
        if (!collider->CompareTag("Pin")) continue;
        // A pin's collider sits on a child object while its body is on the parent, hence the step
        // up. Tagged colliders without such a parent are skipped.
        Transform* parent = collider->transform()->parent();
        Rigidbody* body = parent ? parent->gameObject()->GetComponent<Rigidbody>() : nullptr;
        if (!body) continue;
        body->AddForce((body->position() - from).normalized() * powerForce,
                       Engine::ForceMode::Impulse);
    }
    FollowBall(SkillType::Power, kFollowDuration);
    PlayParticules(SkillType::Power, collisionPosition);
}

void SkillManager::Bounce(Vector3 collisionPosition) {
    if (bounceIsOnCooldown) return;
    StartCooldown(&SkillManager::bounceIsOnCooldown, kCooldown);
    // The impulse points from the contact back to the ball, so a hit ahead throws it backward. The
    // speed gained is force over mass: 9 on a mass of 18 gives 0.5.
    if (Rigidbody* body = BallBody())
        body->AddForce(
            (ball->transform()->position() - collisionPosition).normalized() * bounceForce,
            Engine::ForceMode::Impulse);
    FollowBall(SkillType::Bounce, kFollowDuration);
    PlayParticules(SkillType::Bounce, collisionPosition);
}

void SkillManager::Nitro(Vector3 collisionPosition) {
    if (nitroIsOnCooldown) return;
    Engine::Debug::Log("Nitro skill triggered");
    StartCooldown(&SkillManager::nitroIsOnCooldown, kCooldown);
    // Scales the present velocity and keeps its direction: 10 with a factor of 1.5 becomes 15, and
    // a ball at rest stays at rest.
    if (Rigidbody* body = BallBody()) body->SetVelocity(body->velocity() * nitroForce);
    FollowBall(SkillType::Nitro, kFollowDuration);
    PlayParticules(SkillType::Nitro, collisionPosition);
}

void SkillManager::Grow() {
    IBall* b = ball.Get();
    if (!b) return;
    Transform* t = b->transform();
    // The target is taken from the scale at this moment. The elastic ease swings past it before it
    // settles.
    Engine::Tweening::Tweens::Scale(t, t->localScale() * growFactor, kGrowDuration)
        ->SetEase(Engine::Tweening::Ease::OutElastic);
    // "Effects" hangs beside the ball under the same parent, so it does not inherit the ball's
    // scale and its children need tweens of their own.
    if (Transform* parent = t->parent())
        if (Transform* effects = parent->Find("Effects"))
            for (Transform* child : effects->children())
                Engine::Tweening::Tweens::Scale(child, child->localScale() * growFactor,
                                                kGrowDuration)
                    ->SetEase(Engine::Tweening::Ease::OutElastic);
    PlayParticules(SkillType::Grow, t->position());
}

void SkillManager::Double() {
    IBall* b = ball.Get();
    Rigidbody* body = BallBody();
    if (!b || !body) return;
    // A ball already back in hand (a gutter ball is reset at once) is not split: moving it
    // and making it dynamic would roll it off its spawn point.
    if (body->isKinematic()) {
        Engine::Debug::Log("Double: the ball is not rolling");
        return;
    }
    // Made before the ball is touched, so the copy takes over its pose and a body that is still
    // dynamic.
    GameObject* copy = PlainCopyOf(b->gameObject());
    Rigidbody* copyBody = copy->GetComponent<Rigidbody>();
    // Read before the switch to kinematic, which may cost the body its velocity, and given back to
    // both bodies at the end.
    const Vector3 v = body->velocity();
    const Vector3 at = b->transform()->position();
    // Both bodies are kinematic while they are moved apart, because at this point they overlap and
    // the solver would otherwise push them away from each other.
    body->SetIsKinematic(true);
    if (copyBody) copyBody->SetIsKinematic(true);
    // Each goes 0.67 to its side: from x = 0 the ball moves to -0.67 and the copy to 0.67, 1.34
    // apart.
    b->transform()->SetPosition(at + Vector3::left() * kDoubleOffset);
    copy->transform()->SetPosition(at + Vector3::right() * kDoubleOffset);
    body->SetIsKinematic(false);
    body->SetVelocity(v);
    if (copyBody) {
        copyBody->SetIsKinematic(false);
        copyBody->SetVelocity(v);
    }
    Engine::Object::Destroy(copy, kDoubleLifetime);
    // A weak reference: it turns null by itself once the delayed destruction has run.
    doubleCopy_ = copy;
    PlayAt(SkillType::Double, b->transform()->position() + kDoubleParticlesOffset);
}

void SkillManager::Update() {
    IBall* b = ball.Get();
    if (!b) return;
    if (isSticky) {
        Stick();
        // Done after Stick, and also when there is no sticky surface, so the particles stay with
        // the ball in the air.
        MoveToBall(SkillType::Sticky);
    }
    // Homing is tried at every update once its conditions hold; the cooldown inside PinSeeker
    // spaces out the actual turns.
    if (isPinSeeker && b->transform()->position().z > kPinSeekerStartZ && frameManager &&
        frameManager->ballThrowIndex == 2)
        PinSeeker();
    if (isGrow) MoveToBall(SkillType::Grow);
    if (isDouble) MoveToBall(SkillType::Double, kDoubleParticlesOffset);
    if (isNitro) MoveToBall(SkillType::Nitro);
}

void SkillManager::Stick() {
    IBall* b = ball.Get();
    Rigidbody* body = BallBody();
    if (!b || !body) return;
    const int mask = Engine::LayerMask::GetMask({kStickyLayer});
    // A zero mask means that the layer name is not defined.
    if (mask == 0) return;  // no surface of the layer can exist
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(b->transform()->position(), Vector3::down(), hit,
                                  kStickyRayLength, mask))
        return;
    const Vector3 v = body->velocity();
    const Vector3 n = hit.normal;
    const float a = Vector3::Dot(v, n);
    // A positive a means that the ball is leaving the surface. That part is taken out and the rest
    // is stretched back to the old speed: (0, 3, 10) over a level floor becomes (0, 0, 10.44). A
    // ball moving toward the surface is left to the collision.
    if (a > 0) body->SetVelocity((v - n * a).normalized() * v.magnitude());
    PlayParticules(SkillType::Sticky, b->transform()->position());
}

void SkillManager::PinSeeker() {
    if (pinSeekerIsOnCooldown) return;
    IBall* b = ball.Get();
    Rigidbody* body = BallBody();
    if (!b || !body) return;
    const Vector3 from = b->transform()->position();
    Engine::Debug::Log("PinSeeker " + Engine::NumberFormat::ToString(
                                          from.z, {}, Engine::CultureInfo::InvariantCulture()));
    // Started before the search, so an update that finds no pin also waits the full cooldown
    // instead of searching again on the next frame.
    StartCooldown(&SkillManager::pinSeekerIsOnCooldown, kPinSeekerCooldown);

    Engine::Collider* nearest = nullptr;
    float best = kPinSeekerBestDistance;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(from, kPinSeekerRadius)) {
        if (!collider->CompareTag("Pin")) continue;
        const Vector3 at = collider->transform()->position();
        if (std::abs(at.x - from.x) >= kPinSeekerSideRange) continue;
        const float distance = Vector3::Distance(from, at);
        if (distance < best) {
            best = distance;
            nearest = collider;
        }
    }
    if (!nearest) return;
    const Vector3 target = nearest->transform()->position();
    const Vector3 d = body->velocity().normalized();
    const Vector3 t = (target - from).normalized();
    const float r = Engine::Mathf::Clamp01(pinSeekerRatio);
    // Blends the two directions by r and sets the speed from pinSeekerForce, whatever it was
    // before. From (0, 1, 64) toward a pin at (1, 1, 68) with r = 0.5 and a force of 2, a ball
    // rolling along z gets about (0.24, 0, 1.97).
    body->SetVelocity((d + (t - d) * r) * pinSeekerForce);
    // At the pin it turns to, not at the ball.
    PlayAt(SkillType::Homing, target + kPinSeekerParticlesOffset);
}

// A skill type without an entry here gives null, which PlayAt reports as a missing system and
// MoveToBall ignores.
Engine::ParticleSystem* SkillManager::ParticlesOf(SkillType skillType) const {
    switch (skillType) {
        case SkillType::Power:
            return powerParticleSystem.Get();
        case SkillType::Bounce:
            return bounceParticleSystem.Get();
        case SkillType::Grow:
            return growParticleSystem.Get();
        case SkillType::Sticky:
            return stickyParticleSystem.Get();
        case SkillType::Homing:
            return pinSeekerParticleSystem.Get();
        case SkillType::Nitro:
            return nitroParticleSystem.Get();
        case SkillType::Windfall:
            return windfallParticleSystem.Get();
        case SkillType::Restack:
            return restackParticleSystem.Get();
        case SkillType::TopDeck:
            return topDeckParticleSystem.Get();
        case SkillType::Double:
            return doubleParticleSystem.Get();
        default:
            return nullptr;
    }
}

void SkillManager::WarnMissingParticles(SkillType skillType) const {
    // The type's number is the bit position, so it has to stay below 32.
    const uint32_t bit = 1u << static_cast<int>(skillType);
    // Stick asks for its particles at every update on a sticky surface; without this check a
    // missing system would fill the log.
    if (warnedParticles_ & bit) return;
    warnedParticles_ |= bit;
    Engine::Debug::LogWarning("SkillManager: no particle system for " +
                              Engine::EnumToString(skillType));
}

void SkillManager::MoveToBall(SkillType skillType, Vector3 offset) {
    Engine::ParticleSystem* particles = ParticlesOf(skillType);
    if (particles && ball)
        particles->transform()->SetPosition(ball->transform()->position() + offset);
}

void SkillManager::FollowBall(SkillType skillType, float duration) {
    Engine::Ref<SkillManager> self(this);
    // The tween is a plain timer: its value is ignored and each tick moves the particles. A system
    // or ball that goes away meanwhile ends in MoveToBall's null check.
    Engine::Tweening::Tweens::Value(
        0, 1, duration,
        [self, skillType](float) {
            if (self) self->MoveToBall(skillType);
        },
        this);
}

void SkillManager::PlayParticules(SkillType skillType, Vector3 position) {
    switch (skillType) {
        case SkillType::Power:
        case SkillType::Bounce:
        case SkillType::Grow:
        case SkillType::Sticky:
        case SkillType::Homing:
        case SkillType::Nitro:
        case SkillType::Windfall:
        case SkillType::Restack:
        case SkillType::TopDeck:
            break;
        // Double is left out on purpose of the list above: it needs an offset and goes straight to
        // PlayAt.
        default:
            return;
    }
    const bool atBall = skillType != SkillType::Windfall && skillType != SkillType::Restack &&
                        skillType != SkillType::TopDeck;
    // The caller's position is also the fallback when the ball is gone.
    PlayAt(skillType, atBall && ball ? ball->transform()->position() : position);
}

void SkillManager::PlayAt(SkillType skillType, Vector3 position) {
    Engine::ParticleSystem* particles = ParticlesOf(skillType);
    if (!particles) {
        WarnMissingParticles(skillType);
        return;
    }
    // Moved before Play, so that the first particles do not appear at the place of the last
    // effect.
    particles->transform()->SetPosition(position);
    particles->Play();
}

// Clears the ten flags and nothing else: the picked values stay, and a cooldown that is running
// ends on its own timer.
void SkillManager::Reset() {
    isTopDeck = isDouble = isGambler = isGrow = isSticky = false;
    isPinSeeker = isWindfall = isConvert = isRestack = isNitro = false;
}
