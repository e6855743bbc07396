#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

/// Keeps a body from ever falling asleep.
class RigidBodyPreventSleeping : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_rigid", _rigid);
    }

private:
    engine::Ref<engine::Rigidbody> _rigid;
};

/// Holds a body in its start place for `_time` seconds of physics steps, then lets it go and
/// removes itself.
class RigidBodyStartFreeze : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_time", _time);
        v("_rigid", _rigid);
        v("_startPos", _startPos);
        v("_startRot", _startRot);
    }

private:
    float _time = 1;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Vector3 _startPos;
    engine::Vector3 _startRot;
};

/// Scrolls a sprite's texture through its own material copy.
class SpriteRenderTextureMover : public engine::Behaviour {
public:
    void Start() override { SetUp(); }
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_image", _image);
        v("_speed", _speed);
        v("Init", Init);
    }

    bool Init = false;

private:
    void SetUp();

    engine::Ref<engine::SpriteRenderer> _image;
    float _speed = 5;
};
