#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Gradient.h"

namespace Engine {

// A value that is either one constant or drawn between two.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };
    Mode mode = Mode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constant(c), constantMin(c), constantMax(c) {}
    MinMaxCurve(float lo, float hi)
        : mode(Mode::TwoConstants), constant(hi), constantMin(lo), constantMax(hi) {}
    // `u` in [0, 1] picks between the two constants.
    float Evaluate(float u) const {
        return mode == Mode::Constant ? constant : constantMin + (constantMax - constantMin) * u;
    }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Billboard particles: bursts and a rate over time, lifetime, speed, size, colour over
// life, gravity. Simulated once a frame (scaled time unless useUnscaledTime) by the render
// hooks. Draws come from its own seeded generator, never the game's shared one.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0;
        int count = 10;
        int cycleCount = 1;  // 0: every repeatInterval while emitting
        float repeatInterval = 0.01f;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;  // cone half-angle, degrees
        float radius = 1.0f;
        Vector3 scale = Vector3::one();  // box size
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float startMultiplier = 1.0f;
        float endMultiplier = 0.0f;
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float startLifetime = 1;
        float remainingLifetime = 1;
        float startSize = 1;
        Color startColor = Color::white();
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    ParticleSystem() = default;
    // A copy takes the settings, not the particles or the playing state.
    ParticleSystem(const ParticleSystem& other);

    // withChildren: also every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances this system by `dt` seconds (the hooks call it with the frame's step).
    void Simulate(float dt);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Current colour and size of a particle, after the over-lifetime modules.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // Particle position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    static std::vector<ParticleSystem*> All();
    // Every enabled system advances by the frame's step.
    static void SimulateAll();

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Restart();
    void SpawnOne();
    float Next01();

    State state_ = State::Stopped;
    std::vector<Particle> particles_;
    float time_ = 0;  // within the current cycle, after the start delay
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    std::vector<int> burstCyclesDone_;
    uint64_t rng_ = 0;
    bool seeded_ = false;
    bool awoken_ = false;
};

}  // namespace Engine
