/*
 * Three small components: one lowers its body's sleep threshold, one holds its object's starting
 * pose for a limited time and then removes itself, and one feeds a scroll speed to a sprite's
 * material.
 */
#include "game/mechanisms/RigidBodyHolds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void RigidBodyPreventSleeping::Start() {
    if (!_rigid) {
        _rigid.Reset(GetComponent<engine::Rigidbody>());
        engine::Log::Error(engine::World::Current().ActiveScene().Name + ":" + GetGameObject().Name() +
                           "RigidBodyPreventSleeping is NULL");
        return;
    }
    _rigid->SetSleepThreshold(0);
}

void RigidBodyStartFreeze::Start() {
    _startPos = GetTransform().Position();
    _startRot = GetTransform().LocalEulerAngles();
}

void RigidBodyStartFreeze::FixedUpdate() {
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    GetTransform().SetPosition(_startPos);
    GetTransform().SetLocalEulerAngles(_startRot);
    // The pose is restored before the time is tested, so even a _time of 0 holds for one step; 0.5
    // with steps of 0.25 holds for three.
    if (_time > 0) _time -= engine::Time::DeltaTime();
    else engine::Destroy(this);
}

void SpriteRenderTextureMover::SetUp() {
    engine::SpriteRenderer* image = _image.Get();
    if (!image) return;
    Init = true;
    image->GetMaterial();
}

void SpriteRenderTextureMover::Update() {
    if (!Init) {
        // The frame that sets up writes no speed; that starts with the next one.
        SetUp();
        return;
    }
    if (engine::SpriteRenderer* image = _image.Get())
        if (engine::Material* material = image->GetMaterial()) material->SetVector("_ScrollSpeed", {_speed, 0, 0, 0});
}
