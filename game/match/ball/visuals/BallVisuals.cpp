/*
 * Drives how one participant's ball looks, from the choice of model to the effects of a throw.
 * SetBallType comes first, as it picks model and colliders; UpdateBall then applies an item, and
 * does so for the Ball type alone. Init ties the local player's ball events to the travel effects
 * and the camera, so an opponent's ball gets no event handlers here. UpdateEffects scales emission
 * from rates recorded when the item's particles were created. On Character maps swap_ holds what
 * is needed to undo the exchange of figure and ball models, and a set swap_.figure means the
 * exchange is in force.
 */
#include "game/match/ball/visuals/BallVisuals.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/visuals/Character.h"
#include "game/match/ball/visuals/EffectManager.h"
#include "game/match/round/IBall.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/economy/BallItem.h"

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

constexpr const char* kBallColliders = "Colliders/Ball";
constexpr const char* kPuckColliders = "Colliders/Puck";
constexpr const char* kFootballColliders = "Colliders/AmericanFootball";
// Below this speed the ball counts as at rest.
constexpr float kMovingSpeed = 0.01f;
// The thrown figure slides head first, face down, centred on the ball.
const Vector3 kThrownFigureEuler{90, 0, 0};

// Accepts null, so a collision without a collider can be passed straight in.
bool IsFloor(const GameObject* go) {
    return go && (go->CompareTag("Ground") || go->CompareTag("Alley"));
}

// The centre of a figure's meshes, in the figure's own space.
Vector3 MeshCentre(const GameObject* figure) {
    // The result is the midpoint of the box around all child meshes, not an average of vertices.
    // Each corner goes from mesh space to world space and back into the root's space, so the
    // figure's own placement drops out.
    const Transform* root = figure->transform();
    Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::max()};
    // The box starts inverted, so the first corner sets both ends.
    Vector3 hi = lo * -1;
    bool any = false;
    for (const auto* filter : figure->GetComponentsInChildren<Engine::MeshFilter>(true)) {
        const auto& mesh = filter->sharedMesh;
        if (!mesh || mesh->vertexCount() == 0) continue;
        const Vector3 a = mesh->boundsMin(), b = mesh->boundsMax();
        // The three bits of corner choose low or high per axis: corner 5 is binary 101 and gives
        // b.x, a.y, b.z. All eight are needed because a rotated child's extremes need not come
        // from its two box ends.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y,
                                corner & 4 ? b.z : a.z};
            const Vector3 p =
                root->InverseTransformPoint(filter->transform()->TransformPoint(local));
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
            any = true;
        }
    }
    // A figure without usable meshes is centred on its own origin.
    return any ? (lo + hi) * 0.5f : Vector3::zero();
}

}  // namespace

void BallVisuals::Awake() {
    mainCamera_ = Engine::Camera::main();
    rigidbody_ = GetComponent<Engine::Rigidbody>();
}

void BallVisuals::OnDestroy() {
    // The ball's events hold delegates bound to this component, so they have to go before it does.
    Unsubscribe();
}

// False until Init has stored a player, which keeps UpdateFOV quiet before then.
bool BallVisuals::IsLocal() const {
    return onlinePlayer && onlinePlayer->isLocalPlayer;
}

Engine::Camera* BallVisuals::MainCamera() {
    // Looked up again whenever the stored reference is empty, for example when no main camera
    // existed yet at Awake.
    if (!mainCamera_) mainCamera_ = Engine::Camera::main();
    return mainCamera_.Get();
}

GameObject* BallVisuals::Model(int index) const {
    // A slot past the end of the list reads as null, the same as an unfilled one, so callers need
    // a single check for both.
    return index < static_cast<int>(ballModels.size()) ? ballModels[index].Get() : nullptr;
}

std::shared_ptr<Engine::Texture> BallVisuals::LoadTexture(const std::string& name) const {
    // An item without a texture name yields null, and UpdateBall then sets that null on the
    // models.
    if (name.empty()) return nullptr;
    if (textureSource) return textureSource(name);
    return Engine::Texture2D::Load(name);
}

void BallVisuals::Init(const std::shared_ptr<OnlinePlayer>& player, Ball* ball) {
    // The cast selects the IBall overload; without it this function would call itself endlessly.
    Init(player, static_cast<IBall*>(ball));
}

void BallVisuals::Init(const std::shared_ptr<OnlinePlayer>& player, IBall* ball) {
    // Must run while ball_ still names the former ball. It also makes a repeated Init with the
    // same ball leave one subscription instead of two.
    Unsubscribe();
    onlinePlayer = player;
    ball_ = ball;
    // The player and ball are stored even when nothing is subscribed, so a later Unsubscribe can
    // ask the ball to remove delegates that were not added.
    if (!IsLocal() || !ball) return;
    GameManager* hub = GameManager::Instance();
    EffectManager* effects = hub && hub->effectManager
                                 ? hub->effectManager.Get()
                                 : Engine::FindFirstObjectByType<EffectManager>(true);
    // The speed effect is shared from the EffectManager rather than created here. It joins
    // staticParticles, which SetBallParticles leaves alone, and the search keeps a second Init
    // from listing it twice.
    if (ParticleSystem* speed = effects ? effects->GetSpeedEffect() : nullptr) {
        const bool known =
            std::any_of(staticParticles.begin(), staticParticles.end(),
                        [speed](const Engine::Ref<ParticleSystem>& p) { return p.Get() == speed; });
        if (!known) staticParticles.emplace_back(speed);
    }
    ball->onBallThrow.Add(Engine::Delegate<void()>::Bind(this, &BallVisuals::OnBallThrow));
    ball->onReset.Add(Engine::Delegate<void()>::Bind(this, &BallVisuals::OnBallReset));
}

void BallVisuals::Unsubscribe() {
    if (IBall* ball = ball_.Get()) {
        // Removal binds a new delegate, which matches the added one by having the same target and
        // method; both have to stay in step with Init.
        ball->onBallThrow.Remove(Engine::Delegate<void()>::Bind(this, &BallVisuals::OnBallThrow));
        ball->onReset.Remove(Engine::Delegate<void()>::Bind(this, &BallVisuals::OnBallReset));
    }
}

void BallVisuals::OnBallThrow() {
    UpdateFOV();
    SetTravelEffects(true, true);
}

void BallVisuals::OnBallReset() {
    SetTravelEffects(false, false);
    ResetEffects();
}

void BallVisuals::UpdateFOV() {
    if (!IsLocal() || !hasFovBoost) return;
    if (Engine::Camera* camera = MainCamera())
        Engine::Tweening::Tweens::FieldOfView(camera, fieldOfViewBoost, kFovBoostDuration);
}

void BallVisuals::ResetEffects() {
    // Set directly rather than tweened, so the view is back at the default at once. There is no
    // IsLocal check here; the local restriction comes from Init subscribing the reset handler for
    // the local player alone.
    if (Engine::Camera* camera = MainCamera()) camera->fieldOfView = kDefaultFieldOfView;
    if (GameObject* follow = ballFollowEffects.Get())
        for (Transform* child : follow->transform()->children())
            child->SetLocalScale(Vector3::one());
}

void BallVisuals::SetTravelEffects(bool trailActive, bool particleActive) {
    for (const auto& trail : throwTrails)
        if (Engine::TrailRenderer* t = trail.Get()) t->SetEnabled(trailActive);
    // Checking isPlaying first means a repeated call neither restarts a running system nor stops
    // an idle one.
    const auto drive = [particleActive](const std::vector<Engine::Ref<ParticleSystem>>& list) {
        for (const auto& system : list) {
            ParticleSystem* ps = system.Get();
            if (!ps) continue;
            if (particleActive && !ps->isPlaying()) ps->Play();
            if (!particleActive && ps->isPlaying()) ps->Stop();
        }
    };
    drive(throwParticles);
    drive(staticParticles);
}

void BallVisuals::ShowModels(int shown) {
    // Exactly the slot equal to shown is active afterwards; if that slot is missing or empty, no
    // model is.
    for (int i = 0; i < static_cast<int>(ballModels.size()); ++i)
        if (GameObject* model = Model(i)) model->SetActive(i == shown);
}

void BallVisuals::SwitchColliders(const char* active) {
    for (const char* path : {kBallColliders, kPuckColliders, kFootballColliders})
        if (Transform* colliders = transform()->Find(path))
            colliders->gameObject()->SetActive(std::string(path) == active);
}

void BallVisuals::UpdateBall(const std::shared_ptr<const BallItem>& ballItem) {
    // On other ball types the item is ignored entirely, so the effects of the last applied item
    // stay in place.
    if (ballType != BallType::Ball) return;
    if (!ballItem) {
        Engine::Debug::LogWarning("BallVisuals: no ball item to show");
        return;
    }
    const bool flat = ballItem->textureType == TextureType::Flat;
    if (GameObject* m = Model(0)) m->SetActive(flat);
    if (GameObject* m = Model(1)) m->SetActive(!flat);
    if (GameObject* m = Model(2)) m->SetActive(false);
    // Overrides the model 0 that SetBallType chose: a flat item keeps 0, any other texture type
    // moves to 1.
    ballModel = Model(flat ? 0 : 1);
    const std::shared_ptr<Engine::Texture> texture = LoadTexture(ballItem->texture);
    // Both ball models get the texture, the hidden one included, because Character maps and a
    // later SetBallType show model 0 whatever the item's type.
    for (int i : {0, 1})
        if (GameObject* model = Model(i))
            for (auto* renderer : model->GetComponentsInChildren<Engine::Renderer>(true))
                renderer->material()->SetMainTexture(texture);
    SetBallParticles(ballItem);
}

void BallVisuals::SetBallParticles(const std::shared_ptr<const BallItem>& ballItem) {
    // On the first call these lists can hold the editor-set effects, so the first item replaces
    // those as well.
    for (const auto& trail : throwTrails)
        if (Engine::TrailRenderer* t = trail.Get()) Engine::Destroy(t->gameObject());
    for (const auto& system : throwParticles)
        if (ParticleSystem* ps = system.Get()) Engine::Destroy(ps->gameObject());
    // The item's effects may carry their systems below their own roots.
    if (GameObject* root = itemTrail_.Get()) Engine::Destroy(root);
    if (GameObject* root = itemParticles_.Get()) Engine::Destroy(root);
    // Destroyed objects last until the frame's end, so the lists are emptied now to keep later
    // calls in this frame off them.
    throwTrails.clear();
    throwParticles.clear();
    particlesEmissionRate.clear();
    // A null item therefore strips the trail and throw particles and adds nothing.
    if (!ballItem) return;
    Transform* follow = ballFollowEffects ? ballFollowEffects->transform() : nullptr;
    const auto create = [follow](const std::string& name) -> GameObject* {
        if (name.empty()) return nullptr;
        // An unknown template costs just that one effect; the other is still created.
        if (!Engine::Templates::Has(name)) {
            Engine::Debug::LogWarning("BallVisuals: no effect template \"" + name + "\"");
            return nullptr;
        }
        return Engine::Templates::Instantiate(name, follow);
    };
    if (GameObject* trail = create(ballItem->trail)) {
        itemTrail_ = trail;
        if (auto* renderer = trail->GetComponentInChildren<Engine::TrailRenderer>(true))
            throwTrails.emplace_back(renderer);
    }
    if (GameObject* particles = create(ballItem->throwParticules)) {
        itemParticles_ = particles;
        if (auto* root = particles->GetComponentInChildren<ParticleSystem>(true))
            throwParticles.emplace_back(root);
        // Play and Stop go to the first system found, but emission is set per system, so the rate
        // of each one is recorded. This has to happen before UpdateEffects overwrites the rates.
        for (auto* ps : particles->GetComponentsInChildren<ParticleSystem>(true))
            particlesEmissionRate.emplace_back(ps, ps->emission.rateOverTime.constant);
    }
}

void BallVisuals::UpdateEffects() {
    Engine::Rigidbody* body = rigidbody_.Get();
    const Vector3 velocity = body ? body->velocity() : Vector3::zero();
    const float vz = velocity.z;
    // Signed forward speed counts, and both bounds are exclusive: an authored rate of 40 becomes 0
    // at speed 20, 20 at 30 or 40, and 40 at 41. A ball moving backwards emits nothing.
    const float share = vz > kFullEmissionSpeed ? 1.0f : (vz > kHalfEmissionSpeed ? 0.5f : 0.0f);
    // Scaling starts from the recorded rate, not the current one; otherwise repeated calls at half
    // share would shrink 40 to 20, 10, 5.
    for (const auto& [system, rate] : particlesEmissionRate)
        if (ParticleSystem* ps = system.Get()) ps->emission.rateOverTime = rate * share;
    if (GameObject* follow = ballFollowEffects.Get()) {
        follow->transform()->SetPosition(transform()->position());
        // A resting ball has no direction to look along, so the effects keep their last heading.
        if (velocity.magnitude() > kMovingSpeed)
            follow->transform()->SetRotation(Quaternion::LookRotation(velocity));
    }
}

void BallVisuals::OnCollisionEnter(const Engine::Collision& collision) {
    const GameObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
    // The floor tag may sit on the collider's own object or on the object the collision reports,
    // so either is enough.
    if (!IsFloor(other) && !IsFloor(collision.gameObject)) return;
    Engine::Rigidbody* body = rigidbody_.Get();
    if (!body || body->velocity().magnitude() <= kMovingSpeed) return;
    PlayLandingParticles();
}

void BallVisuals::PlayLandingParticles() {
    GameObject* landing = landingParticles.Get();
    if (!landing) return;
    // The effect is placed at contact and is not moved along afterwards by this class, so the dust
    // stays behind the ball.
    landing->transform()->SetPosition(transform()->position() + Vector3::down() * kLandingDrop);
    for (auto* ps : landing->GetComponentsInChildren<ParticleSystem>(true)) ps->Play(false);
}

void BallVisuals::SetBallType(BallType type) {
    // An undefined value is just stored. It returns before any restore or switch, so models,
    // colliders and a thrown figure stay as they are.
    if (!Engine::EnumIsDefined(type)) {
        ballType = type;
        return;
    }
    // The ball models must be back in their places before another type is shown. A repeated
    // Character type skips this and reaches the early return in ThrowCharacter.
    if (type != BallType::Character) RestoreCharacter();
    ballType = type;
    switch (type) {
        case BallType::Ball:
            ShowModels(0);
            SwitchColliders(kBallColliders);
            ballModel = Model(0);
            break;
        case BallType::Puck:
            ShowModels(2);
            SwitchColliders(kPuckColliders);
            ballModel = Model(2);
            break;
        case BallType::AmericanFootball:
            ShowModels(3);
            SwitchColliders(kFootballColliders);
            ballModel = Model(3);
            break;
        case BallType::Character:
            ShowModels(0);
            SwitchColliders(kBallColliders);
            ThrowCharacter();
            break;
    }
}

void BallVisuals::ThrowCharacter() {
    // Without this return a second call would save the thrown placement over the original one, and
    // the restore could no longer undo it.
    if (swap_.figure) {  // already thrown
        ballModel = swap_.figure;
        return;
    }
    GameObject* model0 = Model(0);
    GameObject* model2 = Model(2);
    // The figure is found by position in the hierarchy: two levels above model 0, second child.
    // Model 2 is needed too, as its parent and position say where the figure goes.
    Transform* holder = model0 ? model0->transform()->parent() : nullptr;
    Transform* root = holder ? holder->parent() : nullptr;
    if (!root || root->childCount() < 2 || !model2 || !model2->transform()->parent()) {
        Engine::Debug::LogWarning("BallVisuals: no figure to throw on this ball");
        return;
    }
    GameObject* figure = root->GetChild(1)->gameObject();
    Transform* f = figure->transform();
    swap_ = {};
    swap_.figure = figure;
    swap_.figureParent = f->parent();
    swap_.figurePosition = f->localPosition();
    swap_.figureRotation = f->localRotation();
    swap_.figureSibling = f->GetSiblingIndex();
    if (f->childCount() > 0)
        if (auto* anim = f->GetChild(0)->gameObject()->GetComponent<Engine::Animation>()) {
            // The enabled states are saved before switching off, so a component that was already
            // off stays off after the restore.
            swap_.anim = anim;
            swap_.animEnabled = anim->enabled();
            anim->SetEnabled(false);
        }
    if (auto* character = GetComponent<Character>()) {
        swap_.character = character;
        swap_.characterEnabled = character->enabled();
        character->SetEnabled(false);
    }
    for (int i : {0, 1}) {
        GameObject* model = Model(i);
        if (!model) continue;
        Transform* m = model->transform();
        swap_.models[i] = {m->parent(), m->localPosition(), m->localScale(), m->GetSiblingIndex()};
        // Done while the figure is still under its old parent, since f->parent() is where the ball
        // models have to go.
        m->SetParent(f->parent(), false);
        m->SetLocalPosition(swap_.figurePosition);
        m->SetLocalScale(Vector3::one() * kCharacterModelScale);
    }
    const Quaternion turn = Quaternion::Euler(kThrownFigureEuler);
    const Vector3 centre = MeshCentre(figure);
    f->SetParent(model2->transform()->parent(), false);
    f->SetLocalRotation(turn);
    // A local point c lands at position + turn * (scale * c), so subtracting that term for the
    // centre puts it exactly on model 2's position. With scale 2 and centre (0, 1, 0), the turned
    // offset is (0, 0, 2), and the figure's origin sits 2 behind.
    f->SetLocalPosition(model2->transform()->localPosition() -
                        turn * Vector3::Scale(f->localScale(), centre));
    figure->SetActive(true);
    ballModel = figure;
}

void BallVisuals::RestoreCharacter() {
    GameObject* figure = swap_.figure.Get();
    if (!figure) return;
    for (int i : {0, 1}) {
        GameObject* model = Model(i);
        const auto& placed = swap_.models[i];
        // An empty saved parent means this model was absent at the throw and was not moved.
        if (!model || !placed.parent) continue;
        Transform* m = model->transform();
        // Position and scale are local to the parent, so they are set after reparenting.
        m->SetParent(placed.parent.Get(), false);
        m->SetSiblingIndex(placed.sibling);
        m->SetLocalPosition(placed.position);
        m->SetLocalScale(placed.scale);
    }
    Transform* f = figure->transform();
    f->SetParent(swap_.figureParent.Get(), false);
    // ThrowCharacter looks for the figure as the second child, so its index must be restored for
    // the next Character map to find it. The figure's scale was not changed and needs no
    // restoring.
    f->SetSiblingIndex(swap_.figureSibling);
    f->SetLocalPosition(swap_.figurePosition);
    f->SetLocalRotation(swap_.figureRotation);
    if (Engine::Animation* anim = swap_.anim.Get()) anim->SetEnabled(swap_.animEnabled);
    if (Character* character = swap_.character.Get()) character->SetEnabled(swap_.characterEnabled);
    // Clearing the figure marks the swap as undone, so the next throw records fresh values.
    swap_ = {};
}
