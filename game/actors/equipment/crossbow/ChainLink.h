#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

/// One link of the crossbow's chain: a body hanging on the body before it.
class ChainLink : public engine::Behaviour {
public:
    /// The body this link hangs on.
    virtual engine::Rigidbody* Target() const = 0;
    virtual void SetConnectedBody(engine::Rigidbody*) {}

    /// Faces alternate: full face turns the link 0 about its local y, otherwise 90.
    void ChangeRotationFace(bool isFullFace);

    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    engine::MeshRenderer* Renderer() const { return _meshRenderer.Get(); }
    bool IsFullFace = true;

    void Awake() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
        v("_collider", _collider);
        v("_meshRenderer", _meshRenderer);
    }

protected:
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

/// A link on a joint: it hangs on the joint's connected body.
class CommonChainLink : public ChainLink {
public:
    engine::Rigidbody* Target() const override;
    void SetConnectedBody(engine::Rigidbody* body) override;
    void ChangeProjectionState(bool state);

    template <class V>
    void Fields(V& v) {
        ChainLink::Fields(v);
        v("_joint", _joint);
    }

private:
    engine::Ref<engine::CharacterJoint> _joint;
};

/// The chain's invisible first link, which follows a body on the arrow.
class LeadingChainLink : public ChainLink {
public:
    engine::Rigidbody* Target() const override { return _target.Get(); }
    /// A missing body is an argument error.
    void SetConnectedBody(engine::Rigidbody* body) override;
    /// Takes the target's position and the negated local angles of its transform.
    void Follow();

    template <class V>
    void Fields(V& v) {
        ChainLink::Fields(v);
        v("_target", _target);
    }

private:
    engine::Ref<engine::Rigidbody> _target;
};
