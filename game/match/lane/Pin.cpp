/*
 * Runs one pin from creation to its count. InitPin comes first and picks the model and body
 * settings; Start then subscribes to the round and, after a settling delay, records the height and
 * opens isListeningEvents, which gates both Update and the hit effects. Update reports a pin or
 * can to the PinListener when its height leaves the band, while a pool ball is reported through
 * PinBasketTrigger. OnDestroy undoes the scheduled call and the subscription.
 */
#include "game/match/lane/Pin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/lane/PinListener.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/VibrationManager.h"

using Engine::Delegate;
using Engine::Vector3;

namespace {

const Vector3 kParticlesOffset{0, 0.736f, -0.445f};

void ShowOnly(Engine::GameObject* shown, std::initializer_list<Engine::GameObject*> models) {
    for (Engine::GameObject* model : models)
        if (model) model->SetActive(model == shown);
}

Engine::Renderer* ModelRenderer(Engine::GameObject* model) {
    if (!model) return nullptr;
    if (auto* r = model->GetComponent<Engine::MeshRenderer>()) return r;
    return model->GetComponentInChildren<Engine::MeshRenderer>(true);
}

}  // namespace

// InitPin runs before Start, so the body is fetched by whichever method needs it first; later
// calls keep the one found.
void Pin::TakeBody() {
    if (!rb) rb = GetComponent<Engine::Rigidbody>();
}

void Pin::InitPin(PinListener* listener, bool localPlayerLane, PinType type) {
    pinListener = listener;
    isLocalPlayerLane = localPlayerLane;
    pinType = type;
    TakeBody();
    switch (type) {
        case PinType::Can:
            ShowOnly(can.Get(), {pin.Get(), can.Get(), poolBall.Get()});
            if (rb) rb->ResetCenterOfMass();
            break;
        case PinType::PoolBall:
            ShowOnly(poolBall.Get(), {pin.Get(), can.Get(), poolBall.Get()});
            if (rb) {
                rb->ResetCenterOfMass();
                // Set on the body directly, because SetMass returns early for pool balls;
                // PinListener's later SetMass call therefore leaves this value alone.
                rb->SetMass(poolBallMass);
            }
            if (!poolBallTextures.empty())
                if (Engine::Renderer* r = ModelRenderer(poolBall.Get()))
                    r->material()->SetMainTexture(poolBallTextures[Engine::Random::Range(
                        0, static_cast<int>(poolBallTextures.size()))]);
            break;
        default:
            ShowOnly(pin.Get(), {pin.Get(), can.Get(), poolBall.Get()});
            break;
    }
}

void Pin::Start() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
    TakeBody();
    if (RoundManager* round = LaneScene::Round()) {
        round->onMapSelection.Add(Delegate<void()>::Bind(this, &Pin::SetIsListeningEvents));
        // Kept so that OnDestroy unsubscribes from this same round, whatever LaneScene::Round()
        // gives by then.
        subscribedRound_ = round;
    }
    Engine::Ref<Pin> self(this);
    // The height is read inside the delayed call, so movement while the rack settles does not
    // count as a fall. It is scheduled under gameObject(), the key OnDestroy cancels by.
    ActionScheduler::DelayedCall(kListenDelay, gameObject(), [self] {
        if (!self) return;
        self->isListeningEvents = true;
        self->spawnY = self->transform()->position().y;
    });
}

void Pin::OnDestroy() {
    ActionScheduler::Cancel(gameObject());
    if (RoundManager* round = subscribedRound_.Get())
        round->onMapSelection.Remove(Delegate<void()>::Bind(this, &Pin::SetIsListeningEvents));
    subscribedRound_ = nullptr;
}

void Pin::Update() {
    if (fellDown || pinType == PinType::PoolBall || !isListeningEvents) return;
    const float y = transform()->position().y;
    // With spawnY at 0.50 the pin counts above 0.54 or below 0.45; at 0.47 it still stands.
    // fellDown is set before the listener is told, so later frames return at the top.
    if (y > spawnY + kRiseThreshold || y < spawnY - kSinkThreshold) {
        fellDown = true;
        if (PinListener* listener = pinListener.Get()) listener->OnPinFallen(this);
    }
}

void Pin::OnCollisionEnter(const Engine::Collision& collision) {
    // The tag may sit on the body's object or only on the collider below it, so both are tried.
    const bool byBall = (collision.gameObject && collision.gameObject->CompareTag("Ball")) ||
                        (collision.collider && collision.collider->CompareTag("Ball"));
    if (byBall && !playedEffects && isListeningEvents && isLocalPlayerLane) {
        AudioManager* audio = AudioManager::Instance();
        if (audio && audio->IsSoundEnabled() && audioSource) {
            if (auto clip = audio->GetKnockSound()) {
                audioSource->pitch = Engine::Random::Range(0.8f, 1.2f);
                audioSource->PlayOneShot(clip);
            }
        }
        if (PinListener* listener = pinListener.Get())
            listener->PlayFallParticles(transform()->position() + kParticlesOffset);
        if (CameraMovement* camera = LaneScene::Camera()) camera->Shake(0.1f, 0.05f);
        // Set even when sound is off or there is no listener: the ball's first hit uses up the
        // effects.
        playedEffects = true;
    }
    // Any contact will do here, such as a neighbouring pin, not just the ball's.
    if (!hasBeenCollided && isListeningEvents && isLocalPlayerLane) {
        hasBeenCollided = true;
        if (VibrationManager* vibration = VibrationManager::Instance()) vibration->LightVibration();
    }
}

void Pin::SetMass(float mass) {
    TakeBody();
    if (pinType == PinType::PoolBall || !rb) return;
    rb->SetMass(mass);
}

void Pin::Fall() {
    Engine::Debug::Log("Fall");
    TakeBody();
    // An impulse changes speed by force over mass, so a mass of 2 gains 5 units per second along
    // x. The count is left to Update, once the height changes.
    if (rb) rb->AddForce({10, 0, 0}, Engine::ForceMode::Impulse);
}

void Pin::PinBasketTrigger() {
    if (pinType != PinType::PoolBall) return;
    if (PinListener* listener = pinListener.Get()) listener->OnPinFallen(this);
    fellDown = true;
}

void Pin::LockPhysics(bool locked) {
    TakeBody();
    if (rb) rb->SetIsKinematic(locked);
}

void Pin::SetColor(Engine::Color colour, float duration) {
    if (!pin) return;
    for (Engine::Transform* child : pin->transform()->children()) {
        auto* renderer = child->gameObject()->GetComponent<Engine::MeshRenderer>();
        if (!renderer) continue;
        auto material = renderer->material();
        if (duration <= 0) {
            material->SetColor("_BaseColor", colour);
        } else {
            // The renderer owns its material instance; its destruction ends the tween.
            Engine::Tweening::Tweens::MaterialColor(material.get(), "_BaseColor", colour, duration,
                                                    renderer);
        }
    }
}

// Only turns the flag off, which stops the height check and the hit effects alike.
void Pin::SetIsListeningEvents() {
    isListeningEvents = false;
}
