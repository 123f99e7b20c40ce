/*
 * Runs particle systems on the CPU: enabled systems sit in a registry, and SimulateAll steps each
 * one by scaled or unscaled time. A step ages and moves the live particles, drops the dead, then
 * spends the start delay and emits by rate and bursts. Play must pass through Restart when
 * starting from Stopped, because that seeds the generator and resets the clock, the carry and the
 * burst counters that Simulate uses. Colour, size and world position are worked out on request
 * from the stored particle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentRegistry.h"

namespace Engine {

namespace {
// Built on first use, so it exists whenever the first system registers.
ComponentRegistry<ParticleSystem>& Registry() {
    static ComponentRegistry<ParticleSystem> r;
    return r;
}
// Steps a process-wide counter, so successive systems get different seeds without reading a clock.
uint64_t NextAutoSeed() {
    static uint64_t counter = 0x9E3779B97F4A7C15ull;
    counter += 0x9E3779B97F4A7C15ull;
    return counter;
}
constexpr Vector3 kGravity{0, -9.81f, 0};
}  // namespace

// Members not listed fall back to their initialisers, so the copy is stopped and unseeded and
// draws its own seed at its first Play or Emit. A new setting must be added here or copies lose
// it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      randomSeed(other.randomSeed),
      useAutoRandomSeed(other.useAutoRandomSeed) {}

void ParticleSystem::OnEnable() {
    Registry().Add(this);
    // Leaves children out, as each child system decides by its own playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Registry().Remove(this);
    state_ = State::Stopped;
    particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::All() {
    return Registry().Live();
}

void ParticleSystem::SimulateAll() {
    for (ParticleSystem* ps : Registry().Live())
        if (ps->isActiveAndEnabled())
            ps->Simulate(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A playing system is left alone and a paused one resumes where it was; only a stopped one
        // starts over.
        if (ps->state_ == State::Playing) continue;
        if (ps->state_ == State::Stopped) ps->Restart();
        ps->state_ = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // With StopEmitting the live particles stay and Simulate lets them die out, so isStopped
        // turns true only once they are gone.
        ps->state_ = State::Stopped;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Works without Play, but the generator must be seeded first: a zero state would yield nothing
    // but zeros.
    if (!seeded_) Restart();
    for (int i = 0; i < count; ++i) SpawnOne();
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && delayLeft_ <= 0 && (main.loop || time_ < main.duration);
}

void ParticleSystem::Restart() {
    // A fixed seed is reapplied at each restart, so the same random sequence replays; an automatic
    // seed is taken once and its sequence runs on.
    if (!seeded_ || !useAutoRandomSeed) {
        rng_ = useAutoRandomSeed ? NextAutoSeed() : (uint64_t(randomSeed) * 2654435761ull + 1);
        if (rng_ == 0) rng_ = 1;
        seeded_ = true;
    }
    time_ = 0;
    emitCarry_ = 0;
    burstCyclesDone_.assign(emission.bursts.size(), 0);
    // Draws a number even for a constant delay, so switching the curve's mode does not shift later
    // draws.
    delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(Next01()));
}

float ParticleSystem::Next01() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return float((rng_ * 2685821657736338717ull) >> 40) / float(1ull << 24);
}

void ParticleSystem::SpawnOne() {
    // At the cap the particle is dropped before any random number is drawn.
    if (particleCount() >= std::max(0, main.maxParticles)) return;
    Vector3 pos, dir = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Cone: {
                // The square root spreads points evenly over the disc: a draw of 0.25 gives r =
                // 0.5, and the inner half of the radius holds a quarter of the area.
                float a = Next01() * 2 * Mathf::PI, r = std::sqrt(Next01());
                Vector3 radial{std::cos(a) * r, std::sin(a) * r, 0};
                pos = radial * shape.radius;
                // The tilt grows with r: straight ahead at the centre, the full cone angle at the
                // rim.
                dir = (Vector3::forward() + radial * std::tan(shape.angle * Mathf::Deg2Rad))
                          .normalized();
                break;
            }
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                float z = Next01() * 2 - 1, a = Next01() * 2 * Mathf::PI;
                float s = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {s * std::cos(a), s * std::sin(a), z};
                // Folds the back half onto the front, so the spread stays even.
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(z);
                // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius.
                pos = dir * (shape.radius * std::cbrt(Next01()));
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = Vector3::Scale({Next01() - 0.5f, Next01() - 0.5f, Next01() - 0.5f},
                                     shape.scale);
                break;
        }
    }
    Particle p;
    const float speed = main.startSpeed.Evaluate(Next01());
    // Kept above zero because ColorOf and SizeOf divide by it.
    p.startLifetime = std::max(1e-4f, main.startLifetime.Evaluate(Next01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(Next01());
    p.startColor = main.startColor;
    // World particles are fixed in the world at birth and do not follow the object afterwards;
    // local ones do, through WorldPosition.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    dt *= main.simulationSpeed;

    // Existing particles age and move first; new ones start where they are emitted.
    Vector3 g = kGravity * main.gravityModifier;
    // Local velocities need gravity in local axes, so that it still pulls down in the world when
    // the object is rotated.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        g = transform()->InverseTransformDirection(g);
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Done before emission, so the dead free room under maxParticles in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (state_ != State::Playing) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Only the time past the delay emits: 0.1 s left and a step of 0.25 s leave 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!main.loop && time_ >= main.duration) {
        // A one-shot system counts as playing until its last particle dies.
        if (particles_.empty()) state_ = State::Stopped;
        return;
    }

    const float duration = std::max(1e-3f, main.duration);
    float remaining = dt;
    while (remaining > 0) {
        // Splits the step at cycle ends: at 4.9 of 5 s, a step of 0.3 runs 0.1, wraps, then runs
        // 0.2.
        const float step = std::min(remaining, duration - time_);
        const float end = time_ + step;
        if (emission.enabled) {
            // The carry keeps fractions between steps: rate 10 at 0.016 s adds 0.16, so the
            // seventh step reaches 1.12, spawns one and keeps 0.12.
            emitCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(Next01())) * step;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= float(n);
            for (int i = 0; i < n; ++i) SpawnOne();
            for (size_t b = 0; b < emission.bursts.size(); ++b) {
                const Burst& burst = emission.bursts[b];
                int& done = burstCyclesDone_[b];
                while (burst.cycleCount <= 0 || done < burst.cycleCount) {
                    // Start 1, interval 0.5 and two cycles done give 2.0. The minimum interval
                    // lets an unlimited burst reach the cycle's end and leave the loop.
                    float at = burst.time + done * std::max(1e-4f, burst.repeatInterval);
                    // A burst due exactly at the cycle's end still fires, since the clock wraps to
                    // 0 and would miss it.
                    if (at >= end && !(end >= duration && at <= duration)) break;
                    for (int i = 0; i < burst.count; ++i) SpawnOne();
                    ++done;
                }
            }
        }
        time_ = end;
        remaining -= step;
        if (time_ >= duration) {
            if (!main.loop) {
                time_ = duration;
                break;
            }
            time_ = 0;
            std::fill(burstCyclesDone_.begin(), burstCyclesDone_.end(), 0);
        }
        if (step <= 0) break;
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime.enabled) {
        // The gradient is read by age and tints the start colour: 1 s left of 4 reads it at 0.75.
        Color k = colorOverLifetime.color.Evaluate(1 - p.remainingLifetime / p.startLifetime);
        c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    }
    return c;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    float t = Mathf::Clamp01(1 - p.remainingLifetime / p.startLifetime);
    return p.startSize * Mathf::LerpUnclamped(sizeOverLifetime.startMultiplier,
                                              sizeOverLifetime.endMultiplier, t);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        return transform()->TransformPoint(p.position);
    return p.position;
}

}  // namespace Engine
