#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

namespace PhysicsDetail {
struct BodyRecord;
class PhysicsWorld;
}  // namespace PhysicsDetail

// Force: continuous, scaled by the step and the mass. Acceleration: continuous, mass
// ignored. Impulse: at once, scaled by the mass. VelocityChange: at once, mass ignored.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes locked in world space.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Anything but Discrete sweeps the body between steps so a fast body cannot pass through
// a thin one.
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// None: the transform shows the pose of the last step. Interpolate: each frame it shows the
// pose between the last two steps, as far as the frame's time has run past the last one,
// so a body moves smoothly when frames and steps do not line up. Extrapolate is drawn as
// None.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// A simulated body. Its colliders are those on its object and below it (down to the next
// body). It is simulated while its object is active and it is enabled; each fixed step the
// body's pose is written to the transform, and a transform moved by code moves the body.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // A copy takes the settings, not the motion.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    // Radians per second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const {
        return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void SetFreezeRotation(bool value);
    CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation_ = value; }

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    // Local to the transform (rotation and position, not scale). Computed from the colliders'
    // volumes until set; ResetCenterOfMass goes back to the computed one.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The body's pose (the transform's, once a step has run).
    Vector3 position() const;
    Quaternion rotation() const;
    // The pose the body takes at the next step. A kinematic body travels there, pushing
    // what is in the way; a dynamic body is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Applied at the next step (velocity() shows them after it). Ignored by kinematic bodies
    // and bodies outside the simulation.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Pushes away from the point, falling off linearly to zero at the radius (no fall-off
    // with radius 0); upwardsModifier lowers the point the direction is taken from.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsDetail::PhysicsWorld;
    friend class Collider;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // A bowling ball rolls at tens of radians per second; a low cap would make it skid.
    float maxAngularVelocity_ = 50.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool autoCenterOfMass_ = true;
    Vector3 centerOfMass_;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    // Velocities given while outside the simulation, applied when it enters.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    PhysicsDetail::BodyRecord* sim_ = nullptr;  // owned by the physics world
};

}  // namespace Engine
