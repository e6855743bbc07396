#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

/// Scales a body's angular velocity down to `limit` when it spins faster; true when it did.
inline bool LimitSpin(engine::Rigidbody& body, float limit) {
    const engine::Vector3 spin = body.AngularVelocity();
    const float speed = spin.Magnitude();
    if (speed <= limit) return false;
    body.SetAngularVelocity(spin / speed * limit);
    return true;
}

/// Holds a body spinning about z at `Speed`, optionally keeping it flat in the level plane.
class RotatePhysVelocity : public engine::Behaviour {
public:
    void FixedUpdate() override {
        engine::Rigidbody* body = Rigid.Get();
        if (!body) return;
        body->SetAngularVelocity({0, 0, Speed});
        if (LockZ) {
            engine::Transform& t = body->GetTransform();
            t.SetLocalEulerAngles({0, 0, t.LocalEulerAngles().z});
        }
    }

    float Speed = 0;
    engine::Ref<engine::Rigidbody> Rigid;
    bool LockZ = false;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Rigid", Rigid);
        v("LockZ", LockZ);
    }
};

/// Spins a body up by torque, never beyond `Speed`.
class RotatorPhys : public engine::Behaviour {
public:
    void FixedUpdate() override {
        engine::Rigidbody* body = Rigid.Get();
        if (!body || LimitSpin(*body, Speed)) return;
        body->AddTorque(Direction * (Acceleration * engine::Time::DeltaTime()));
    }

    engine::Vector3 Direction;
    float Speed = 1;
    float Acceleration = 1;
    engine::Ref<engine::Rigidbody> Rigid;

    template <class V>
    void Fields(V& v) {
        v("Direction", Direction);
        v("Speed", Speed);
        v("Acceleration", Acceleration);
        v("Rigid", Rigid);
    }
};

/// Keeps a pulley's body below a spin limit.
class PulleySpeedLimiter : public engine::Behaviour {
public:
    void Update() override {
        if (engine::Rigidbody* body = Rigid.Get()) LimitSpin(*body, Speed);
    }

    float Speed = 0;
    engine::Ref<engine::Rigidbody> Rigid;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Rigid", Rigid);
    }
};

/// Gives its object the world angles of another, each physics step.
class RotateTarget : public engine::Behaviour {
public:
    void FixedUpdate() override {
        if (engine::Transform* target = _target.Get()) GetTransform().SetEulerAngles(target->EulerAngles());
    }

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
    }

private:
    engine::Ref<engine::Transform> _target;
};
