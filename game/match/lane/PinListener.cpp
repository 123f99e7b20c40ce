/*
 * Owns a lane's rack: it spawns pins under pinParent, counts those that fall and decides after a
 * throw what stays. Init must run first, since it makes pinParent and can hook UpdatePins to the
 * ball's onReset. A Pin reports to OnPinFallen, which moves it from pins to fallenPins and passes
 * the count to the FrameManager. When the ball resets, UpdatePins reads the throw index and either
 * clears the fallen pins or replaces the rack.
 */
#include "game/match/lane/PinListener.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Pin.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/IBall.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/ActionScheduler.h"

using Engine::Delegate;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

namespace {

constexpr float kParticlesLifetime = 2.0f;
constexpr float kClosestPinRay = 100.0f;
constexpr float kClosestPinRadius = 3.0f;

// Places (row, place in row) of the standing pins gathered by the Restack skill, for 1 to 9
// standing pins.
using Place = std::pair<int, int>;
// Indexed by the number of standing pins, with an empty entry for 0. For 3 pins it gives (0,0),
// (1,0) and (1,1): one in the first row, two in the second.
const std::array<std::vector<Place>, 10> kRestackLayouts{{
    {},
    {{0, 0}},
    {{1, 0}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
    {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}},
}};

bool IsWhite(Engine::Color c) {
    // True within about 0.00001 of opaque white over all four channels, so white with alpha 0 does
    // not pass.
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

Vector3 PinListener::PinResetPosition() const {
    return pinResetTransform ? pinResetTransform->position() : transform()->position();
}

void PinListener::OnDestroy() {
    StopListening();
}

void PinListener::StopListening() {
    if (IBall* ball = playerBall.Get(); ball && listeningToBall_)
        ball->onReset.Remove(Delegate<void()>::Bind(this, &PinListener::UpdatePins));
    listeningToBall_ = false;
}

void PinListener::Init(FrameManager* frames, IBall* ball, bool pinAutoReset) {
    // Runs while playerBall is still the old ball; after the assignment below, the old one could
    // no longer be unsubscribed and would keep calling UpdatePins.
    StopListening();
    frameManager = frames;
    playerBall = ball;
    isLocalPlayerLane = frames && frames->player && frames->player->isLocalPlayer;
    skillManager = GetComponent<SkillManager>();
    if (pinParent) Engine::Destroy(pinParent->gameObject());
    GameObject* parent = GameObject::Create("Pins");
    parent->transform()->SetParent(transform(), false);
    Transform* at = pinResetTransform ? pinResetTransform.Get() : transform();
    parent->transform()->SetPositionAndRotation(at->position(), at->rotation());
    pinParent = parent->transform();
    if (pinAutoReset && ball) {
        ball->onReset.Add(Delegate<void()>::Bind(this, &PinListener::UpdatePins));
        listeningToBall_ = true;
    }
    SpawnPins();
}

Pin* PinListener::CreatePin() {
    if (!pinPrefab.IsSet() || !Engine::Templates::Has(pinPrefab.name)) {
        Engine::Debug::LogWarning("PinListener: no pin template \"" + pinPrefab.name + "\"");
        return nullptr;
    }
    GameObject* go = Engine::Templates::Instantiate(pinPrefab.name);
    if (!go) return nullptr;
    go->transform()->SetPosition(PinResetPosition());
    go->transform()->SetParent(pinParent.Get(), true);
    Pin* pin = go->GetComponent<Pin>();
    if (!pin) {
        Engine::Debug::LogWarning("PinListener: the pin template has no Pin component");
        Engine::Destroy(go);
    }
    return pin;
}

void PinListener::SpawnPins() {
    if (!pinParent) return;
    if (isLocalPlayerLane) Engine::Debug::Log("Spawn pins");
    Transform* at = pinResetTransform ? pinResetTransform.Get() : transform();
    pinParent->SetPositionAndRotation(at->position(), at->rotation());
    pins.clear();
    if (pinType == PinType::None) return;

    auto place = [this](Pin* pin, float massFactor) {
        // InitPin goes first: it finds the body used on the next lines and sets the type by which
        // SetMass leaves pool balls alone.
        pin->InitPin(this, isLocalPlayerLane, pinType);
        pins.emplace_back(pin);
        if (pin->rb) pin->rb->SetVelocity(Vector3::zero());
        pin->SetMass(currentPinMass * massFactor);
    };

    if (pinPattern) {
        for (const Ref<Transform>& spot : *pinPattern) {
            if (!spot) continue;
            Pin* pin = CreatePin();
            if (!pin) return;
            Transform* t = pin->transform();
            // A spot scaled by 2 gives a pin twice as large and, with currentPinMass at 1.5, a
            // mass of 3. Only x is read, so spots are taken as uniformly scaled.
            const float scale = spot->localScale().x;
            t->SetPosition(spot->position());
            t->SetLocalScale(t->localScale() * scale);
            place(pin, scale);
        }
        return;
    }

    // Row r holds r + 1 pins centred on x = 0, so 4 rows make 10. With a padding of 2, row 2
    // stands at x = -2, 0 and 2, with z = 4.
    for (int r = 0; r < numberOfPinRows; ++r) {
        for (int k = 0; k <= r; ++k) {
            Pin* pin = CreatePin();
            if (!pin) return;
            pin->transform()->SetLocalPosition(
                {pinPadding * static_cast<float>(k) - pinPadding * static_cast<float>(r) * 0.5f, 0,
                 pinPadding * static_cast<float>(r)});
            place(pin, 1.0f);
            // Rows past the fourth take the designer's colours in turn; white means "as
            // modelled". Without colours they keep the model's own.
            if (r >= 4 && !pinColors.empty()) {
                // With 2 colours, rows 4 and 6 take the first and row 5 the second.
                const Engine::Color colour = pinColors[(r - 4) % pinColors.size()];
                if (!IsWhite(colour)) pin->SetColor(colour, 0);
            }
        }
    }
}

void PinListener::OnPinFallen(Pin* pin) {
    // A null pin still adds one to the count; only the lists stay as they are.
    if (pin) {
        fallenPins.emplace_back(pin);
        std::erase_if(pins, [pin](const Ref<Pin>& p) { return p.Get() == pin; });
    }
    fallenPinCount += 1;
    if (FrameManager* frames = frameManager.Get()) frames->UpdateFallenPins(1);
    onPinFall.Invoke();
}

void PinListener::UpdatePins() {
    // Index 1 keeps the standing pins and clears away the fallen, unless the count is 10 and a new
    // rack is due; index 2 brings a new rack whatever fell. Index 0, or no FrameManager, leaves
    // the lane as it is.
    const int i = frameManager ? frameManager->BallThrowIndex() : 0;
    if (i == 2) {
        Reset(nullptr, 0.1f);
    } else if (i == 1) {
        Clean();
        if (fallenPinCount == 10) Reset(nullptr, 0.1f);
    }
}

void PinListener::Clean() {
    for (const Ref<Pin>& pin : fallenPins)
        if (pin) Engine::Destroy(pin->gameObject());
    fallenPins.clear();
    if (isRestackEnabled && skillManager) {
        RestackPins();
        skillManager->PlayParticules(SkillType::Restack, PinResetPosition());
    }
}

void PinListener::RestackPins() {
    if (pinPattern) return;
    const size_t n = pins.size();
    // The layouts cover 1 to 9 pins; a larger number is left where it stands, as is a rack built
    // from a pattern.
    if (n < 1 || n > 9) return;
    const Vector3 origin = PinResetPosition();
    const std::vector<Place>& layout = kRestackLayouts[n];
    for (size_t j = 0; j < n; ++j) {
        Pin* pin = pins[j].Get();
        if (!pin) continue;
        const auto [row, k] = layout[j];
        // With a padding of 2 and 3 pins, the places are x = 0 at z = 0, then x = -1 and x = 1 at
        // z = 2.
        pin->transform()->SetPosition(origin +
                                      Vector3(pinPadding * static_cast<float>(k) -
                                                  pinPadding * static_cast<float>(row) * 0.5f,
                                              0, pinPadding * static_cast<float>(row)));
    }
}

void PinListener::DestroyRack() {
    if (!pinParent) return;
    // Fallen pins are children too until Clean destroys them, so they go along with the standing
    // ones.
    for (Transform* child : pinParent->children()) {
        // The destruction lands at the end of the frame: a pin of the old rack must not
        // count itself into the new one meanwhile.
        if (Pin* pin = child->gameObject()->GetComponent<Pin>()) pin->isListeningEvents = false;
        Engine::Destroy(child->gameObject());
    }
}

void PinListener::Reset(Transform* resetTransform, float delay) {
    if (resetTransform) pinResetTransform = resetTransform;
    // The rack, count and list are cleared at once, while the new rack comes after the delay; if
    // the listener is gone by then, nothing is spawned.
    DestroyRack();
    fallenPinCount = 0;
    fallenPins.clear();
    Ref<PinListener> self(this);
    ActionScheduler::DelayedCall(delay, gameObject(), [self] {
        if (self) self->SpawnPins();
    });
}

void PinListener::ClearPins() {
    DestroyRack();
}

void PinListener::DisablePins() {
    DestroyRack();
    // Without this the ball's next onReset could run UpdatePins and bring a new rack.
    StopListening();
}

void PinListener::SetPinMass(float mass) {
    // Kept for racks spawned later as well; without a parent, that is all this call does.
    currentPinMass = mass;
    if (!pinParent) return;
    for (Transform* child : pinParent->children())
        if (Pin* pin = child->gameObject()->GetComponent<Pin>()) pin->SetMass(mass);
}

void PinListener::LockPinsPhysics(bool locked) {
    for (const Ref<Pin>& pin : pins)
        if (pin) pin->LockPhysics(locked);
}

GameObject* PinListener::RandomPinFall(float delay) {
    if (pins.empty()) return nullptr;
    // The drawn pin itself is kept: by the time the call runs other pins may have fallen
    // and left the list, so an index would point elsewhere or past its end.
    Ref<Pin> drawn = pins[Engine::Random::Range(0, static_cast<int>(pins.size()))];
    Ref<PinListener> self(this);
    ActionScheduler::DelayedCall(delay, gameObject(), [self, drawn] {
        if (!self || !drawn) return;
        const bool standing = std::any_of(self->pins.begin(), self->pins.end(),
                                          [&drawn](const Ref<Pin>& p) { return p == drawn; });
        if (standing) drawn->Fall();
    });
    // The pin is returned at once, before its fall, and Fall is skipped if it has been counted as
    // fallen by then.
    return drawn ? drawn->gameObject() : nullptr;
}

void PinListener::PlayFallParticles(Vector3 position) {
    if (!particlesPrefab.IsSet() || !Engine::Templates::Has(particlesPrefab.name)) return;
    GameObject* go = Engine::Templates::Instantiate(particlesPrefab.name);
    if (!go) return;
    go->transform()->SetPosition(position);
    Engine::Destroy(go, kParticlesLifetime);
    for (Transform* child : go->transform()->children())
        if (auto* particles = child->gameObject()->GetComponent<Engine::ParticleSystem>())
            particles->Play();
}

Vector3 PinListener::GetClosestPinPosition(Vector3 point) const {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(point, point.normalized(), hit, kClosestPinRay) && hit.collider &&
        hit.collider->CompareTag("Pin")) {
        Engine::Debug::Log("Hit pin");
        return hit.collider->transform()->position();
    }
    if (!pinParent) return Vector3::zero();
    Transform* nearest = nullptr;
    // Starting at 3 units makes this a limit as well: a pin at distance 3 still qualifies, one at
    // 3.1 does not. Zero is returned if none does.
    float best = kClosestPinRadius;
    for (Transform* child : pinParent->children()) {
        const float d = Vector3::Distance(child->position(), point);
        if (d <= best) {
            best = d;
            nearest = child;
        }
    }
    return nearest ? nearest->position() : Vector3::zero();
}

Vector3 PinListener::GetOptimalPinPosition() const {
    // SpawnPins adds row 0 first, so in a plain rack this is a standing pin of the lowest row
    // left. Zero means there is none.
    for (const Ref<Pin>& pin : pins)
        if (pin) return pin->transform()->position();
    return Vector3::zero();
}
