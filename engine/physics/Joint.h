#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace physics_detail {
struct JointState;
struct Simulation;
}  // namespace physics_detail

/// Components that want to hear when a joint on their object breaks implement this.
class IJointBreakHandler {
public:
    virtual ~IJointBreakHandler() = default;
    /// The joint is destroyed right after this call; `breakForce` is the limit it exceeded.
    virtual void OnJointBreak(float breakForce) = 0;
};

/// Ties the Rigidbody on its object to `connectedBody`, or to the world when none is set.
/// Anchors are local to each body's transform; changes take effect at the next step.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// Null ties the joint to the world.
    void SetConnectedBody(Rigidbody* body);
    const Vector3& Anchor() const { return _anchor; }
    void SetAnchor(const Vector3& anchor);
    /// Local to the connected body (world space without one). Computed from the anchor when
    /// `autoConfigureConnectedAnchor` is set.
    Vector3 ConnectedAnchor() const;
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    const Vector3& Axis() const { return _axis; }
    void SetAxis(const Vector3& axis);
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force);
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque);
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    /// The force and torque the joint applied in the last step (world space).
    Vector3 CurrentForce() const;
    Vector3 CurrentTorque() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("connectedBody", _connectedBody);
        v("anchor", _anchor);
        v("connectedAnchor", _connectedAnchor);
        v("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
        v("axis", _axis);
        v("breakForce", _breakForce);
        v("breakTorque", _breakTorque);
        v("enableCollision", _enableCollision);
    }

protected:
    /// Subtypes call it when a setting changes; the constraint is rebuilt before the next step.
    void Changed();
    physics_detail::JointState* State() const { return _state; }

private:
    friend class PhysicsWorld;
    friend struct physics_detail::Simulation;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    Vector3 _axis = Vector3::Right();
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    bool _enableCollision = false;
    physics_detail::JointState* _state = nullptr;
};

}  // namespace engine
