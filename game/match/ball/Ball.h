#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/lane/ILaneBall.h"
#include "game/match/round/IBall.h"
#include "game/match/round/PlayerState.h"

namespace Engine {
class AudioSource;
class Rigidbody;
}  // namespace Engine
class BallItem;
class DifficultySettings;
class IBallCamera;
class IBallCharacter;
class IBallVisuals;
class ISlingShot;
class InputManager;
class Inventory;
class Lane;
class Player;
class RoundManager;
class SkillManager;

// The physical ball of one participant. The local player's ball turns a vertical swipe of
// the touch reader into one impulse along the lane, curving when the swipe bends; an
// opponent's ball throws by itself within its difficulty level's ranges. After each throw
// the ball goes back to its lane's spawn point. Every delay is a delayed call filed under the
// ball's object, so cancelling the object stops every pending step. Main thread only.
class Ball : public IBall, public ILaneBall {
public:
    static constexpr float forceFactor = 100;  // force units per unit of throw speed
    static constexpr float kMass = 18;
    // The catalogue ball duel opponents play.
    static constexpr const char* kDuelBallId = "15b1aa6d-9cae-4e5e-8950-c49e68cdc16d";

    // ---- designer values ("Settings") ----
    Engine::Vector2 magnitudeRange{100, 800};  // swipe lengths (px) of the lowest and highest force
    float curveFactorForce = 0.5f;
    float throwDirectionAngleFactor = 8.75f;
    float curveFactorDecay = 0.5f;  // acceleration units per second
    float curveCancelValue = 0.5f;
    float massToSpeedRatio = 0.55f;
    float speedRangePercentage = 0.25f;

    Engine::Ref<Engine::GameObject> arrows;
    Engine::Ref<Engine::AudioSource> audioSourceImpact;
    Engine::Ref<Engine::AudioSource> audioSourceRolling;
    bool isSlingShot = false;
    // A component implementing ISlingShot, used in sling-shot mode.
    Engine::Ref<Engine::Component> slingShot;
    bool strikeMode = false;
    bool straightMode = false;

    // ---- state ----
    std::shared_ptr<OnlinePlayer> onlinePlayer;
    Engine::Ref<Lane> lane;
    Engine::Ref<SkillManager> skillManager;
    bool isEnabled = true;
    bool isInteractable = false;
    bool isThrown = false;
    bool isCurve = false;
    float curveFactor = 0;
    float curveAmplitude = 0;
    bool canBeStopped = false;
    bool resetScheduled = false;
    bool reachedLaneEnd = false;
    bool areSideMovementsEnabled = true;
    bool isArrowEnabled = true;
    Engine::Ref<Engine::Transform> lastSpawnpoint;
    Engine::Vector3 temporarySpawnpoint;
    Engine::Vector2 touchStartPosition;
    float startInputXPosition = 0;
    Engine::Vector3 initialScale = Engine::Vector3::one();
    // The power the last ball choice derived and the pin mass scaled by it (no pin takes it).
    float powerLevel = 0;
    float scaledPinMass = 1;

    Ball() = default;
    Ball(const Ball&) = delete;
    ~Ball() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // ---- IBall ----
    void InitPlayer(const std::shared_ptr<OnlinePlayer>& player) override;
    void SetInteractable(bool isInteractableValue) override;
    bool IsInteractable() const override { return isInteractable; }
    void SetEnabled(bool isEnabledValue, bool alsoObject) override;
    void Reset(float delay, bool isInteractableCall) override;

    // ---- ILaneBall ----
    void SetLane(Lane* laneValue) override;
    void SetSpawnpoint(Engine::Transform* spawnpoint) override;
    void SetBallType(BallType ballType) override;

    // The local player's swipe (samples in screen pixels, oldest first; the time is unused).
    void Throw(const std::vector<Engine::Vector2>& positions, float time);
    // The opponent's own throw.
    void ThrowAI();
    // The lane's finish line was crossed.
    void ReachLaneEnd();
    // 0.5 s later the rolling and impact sounds stop.
    void StopSound();
    void SetArrowEnabled(bool value);
    void SetSideMovementsActive(bool value) { areSideMovementsEnabled = value; }
    void SetThrowDirectionAngleFactor(float value) { throwDirectionAngleFactor = value; }
    // Drops every subscriber but those of onPinHit.
    void Disconnect();

    // S = m r + m r / 200 (m the body's mass, r massToSpeedRatio).
    float GetBallThrowSpeed() const;
    float MagnitudeToForce(float magnitude, float maxThrowForce) const;
    float ForceToVelocity(float force, float maxThrowForce) const;

    bool IsEnabled() const { return isEnabled; }
    bool IsThrown() const { return isThrown; }
    bool IsAI() const;
    std::string PlayerName() const;
    Engine::Vector3 TemporarySpawnpoint() const { return temporarySpawnpoint; }
    Engine::Rigidbody* rigidbody() const { return rb_.Get(); }

    // Handlers bound to the touch reader and the player's state while interactable.
    void FirstTouch(Engine::Vector2 touchPosition);
    void UpdateXPosition(Engine::Vector2 touchPosition);
    void UpdateAnimation(Engine::Vector2 touchPosition);
    void ResetAnimation(Engine::Vector2 touchPosition);
    void UpdateState(PlayerState state);

private:
    bool IsLocal() const;
    void FindCollaborators();
    InputManager* Input();
    IBallCamera* Camera() const;
    IBallCharacter* Character() const;
    IBallVisuals* Visuals() const;
    ISlingShot* Sling() const;
    RoundManager* Round();
    Inventory* GetInventory();
    DifficultySettings* Difficulty();
    // Drops every pending step of this ball; a reset it cancelled no longer blocks the next.
    void CancelPending();
    void Subscribe(bool add);
    void ResetNow(float delay, bool isInteractableCall);
    void FinishReset(bool isInteractableCall);
    void ChooseBall();
    void Place(Engine::Vector3 position);
    void SetBodyKinematic(bool kinematic);
    void ShowArrows(bool show);

    Engine::Ref<Engine::Rigidbody> rb_;
    Engine::Ref<InputManager> input_;
    Engine::Ref<RoundManager> round_;
    Engine::Ref<Inventory> inventory_;
    Engine::Ref<DifficultySettings> difficulty_;
    Engine::Ref<Player> subscribedPlayer_;  // whose state is followed while interactable
    bool subscribedInput_ = false;
    bool warnedDifficulty_ = false;
};
