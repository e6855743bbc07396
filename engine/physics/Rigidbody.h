#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

namespace physics_detail {
struct BodyState;
struct Simulation;
}  // namespace physics_detail

enum class ForceMode {
    Force,           ///< Δv = F·dt/m
    Acceleration,    ///< Δv = a·dt
    Impulse,         ///< Δv = J/m
    VelocityChange,  ///< Δv = v
};

/// Axes the simulation may not move or turn the body along (world axes).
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
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}

/// Puts its object under the simulation. The colliders on the object and its children (down to
/// the next Rigidbody) make its shape. The body's origin is its transform's position.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Linear drag: each step v ← v / (1 + drag·dt).
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0 ? 0 : drag; }
    RigidbodyConstraints Constraints() const { return _constraints; }
    /// Zeroes the newly frozen velocity components at once.
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians per second, world space.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    /// Local to the body's transform; zero (the origin) unless set.
    Vector3 CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const Vector3& center);
    Vector3 WorldCenterOfMass() const;
    /// Diagonal inertia; computed from the colliders unless set.
    Vector3 InertiaTensor() const;
    void SetInertiaTensor(const Vector3& inertia);
    void ResetInertiaTensor();
    /// Mass-normalised kinetic energy below which the body may sleep; 0 never sleeps.
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }

    /// Forces and impulses gather until the next step and are then cleared.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    /// Moves the body at the next step: kinematic bodies sweep there and push what they meet,
    /// dynamic ones are placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    /// The body's pose in the simulation (the transform's until the body exists).
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Places the body (and its transform) at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    template <class V>
    void Fields(V& v) {
        v("mass", _mass);
        v("drag", _drag);
        v("angularDrag", _angularDrag);
        v("useGravity", _useGravity);
        v("isKinematic", _isKinematic);
        v("constraints", _constraints);
        v("centerOfMass", _centerOfMass);
        v("sleepThreshold", _sleepThreshold);
        v("maxAngularVelocity", _maxAngularVelocity);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::BodyState;
    friend struct physics_detail::Simulation;

    /// Tells the simulation that forces or a move wait for the next step.
    void QueueForStep();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _centerOfMass;
    Vector3 _inertiaOverride;
    bool _hasInertiaOverride = false;
    float _sleepThreshold = 0.005f;
    float _maxAngularVelocity = 7;

    // Gathered until the next step.
    Vector3 _force, _torque, _velocityChange, _angularImpulse, _angularVelocityChange;
    bool _pushed = false;
    bool _hasMovePosition = false, _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;

    physics_detail::BodyState* _state = nullptr;
};

}  // namespace engine
