#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/ball/IBallVisuals.h"
#include "game/match/round/BallType.h"

namespace Engine {
class Animation;
class Camera;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Texture;
class TrailRenderer;
}  // namespace Engine
class BallItem;
class Character;
class IBall;
struct OnlinePlayer;

// The look of a participant's ball (this component sits on the ball's object): the model and
// colliders of the map's ball type, the chosen ball item's texture, trail and throw
// particles, the travel effects while the ball rolls, and the wider view at the local
// player's throw.
class BallVisuals : public Engine::Component, public IBallVisuals {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> landingParticles;
    Engine::Ref<Engine::GameObject> ballFollowEffects;  // travels with the ball
    std::vector<Engine::Ref<Engine::TrailRenderer>> throwTrails;
    std::vector<Engine::Ref<Engine::ParticleSystem>> throwParticles;
    std::vector<Engine::Ref<Engine::ParticleSystem>> staticParticles;
    // 0 flat-textured ball, 1 sphere-textured ball, 2 puck, 3 American football.
    std::vector<Engine::Ref<Engine::GameObject>> ballModels;
    float fieldOfViewBoost = 85;
    bool hasFovBoost = true;
    // Turns a ball item's texture name into a texture; unset, the resources are read.
    std::function<std::shared_ptr<Engine::Texture>(const std::string& name)> textureSource;

    // Runtime.
    std::shared_ptr<OnlinePlayer> onlinePlayer;
    Engine::Ref<Engine::GameObject> ballModel;
    BallType ballType = BallType::Ball;
    // The authored emission rate of each particle system of the current throw particles.
    std::vector<std::pair<Engine::Ref<Engine::ParticleSystem>, float>> particlesEmissionRate;

    static constexpr float kDefaultFieldOfView = 60;
    static constexpr float kFovBoostDuration = 0.5f;
    static constexpr float kFullEmissionSpeed = 40;  // forward speed above which all emit
    static constexpr float kHalfEmissionSpeed = 20;  // above this, half the rate
    static constexpr float kLandingDrop = 0.45f;
    static constexpr float kCharacterModelScale = 50;

    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void Init(const std::shared_ptr<OnlinePlayer>& player, Ball* ball) override;
    // The same for any ball of the match (tests, other ball kinds).
    void Init(const std::shared_ptr<OnlinePlayer>& player, IBall* ball);
    void UpdateBall(const std::shared_ptr<const BallItem>& ballItem) override;
    void SetBallType(BallType type) override;
    void UpdateEffects() override;
    void SetTravelEffects(bool trailActive, bool particleActive);
    void SetBallParticles(const std::shared_ptr<const BallItem>& ballItem);
    void ResetEffects();
    void UpdateFOV();
    void PlayLandingParticles();
    Engine::GameObject* GetBallModel() const { return ballModel.Get(); }

private:
    bool IsLocal() const;
    Engine::Camera* MainCamera();
    Engine::GameObject* Model(int index) const;
    void ShowModels(int shown);
    void SwitchColliders(const char* active);
    void OnBallThrow();
    void OnBallReset();
    void Unsubscribe();
    // Character maps: the figure becomes the thrown object and the ball models take its place;
    // back on another map type everything returns where it was.
    void ThrowCharacter();
    void RestoreCharacter();
    std::shared_ptr<Engine::Texture> LoadTexture(const std::string& name) const;

    Engine::Ref<Engine::Camera> mainCamera_;
    Engine::Ref<Engine::Rigidbody> rigidbody_;
    Engine::Ref<IBall> ball_;
    Engine::Ref<Engine::GameObject> itemTrail_;
    Engine::Ref<Engine::GameObject> itemParticles_;

    struct Placement {
        Engine::Ref<Engine::Transform> parent;
        Engine::Vector3 position;
        Engine::Vector3 scale;
        int sibling = 0;
    };
    struct CharacterSwap {
        Engine::Ref<Engine::GameObject> figure;
        Engine::Ref<Engine::Transform> figureParent;
        Engine::Vector3 figurePosition;
        Engine::Quaternion figureRotation;
        int figureSibling = 0;
        Engine::Ref<Engine::Animation> anim;
        bool animEnabled = true;
        Engine::Ref<Character> character;
        bool characterEnabled = true;
        Placement models[2];
    };
    CharacterSwap swap_;
};
