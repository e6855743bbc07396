/*
 * Throws a burst's pieces apart and puts them back for the next one. Awake notes each piece's
 * local pose; every Init then dresses the pieces in white, restores those poses, stops old motion
 * and gives new random force, spin and shrinking, so the same object can serve many bursts.
 */
#include "game/actors/MiteParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
// Kept below Lifetime (0.51), so the pieces have shrunk away before the burst is taken off.
constexpr float ShrinkTime = 0.5f;
}  // namespace

void MiteParts::Awake() {
    _poses.clear();
    for (const auto& entry : _rigids) {
        const engine::Rigidbody* body = entry.Get();
        const engine::Transform* piece = body ? &body->GetTransform() : nullptr;
        // A missing body still takes an entry, so `_poses` and `_rigids` share indexes.
        _poses.push_back(piece ? Pose{piece->LocalPosition(), piece->LocalRotation(), piece->LocalScale()} : Pose{});
    }
}

void MiteParts::Init(const engine::Material* material) {
    _white.resize(_renders.size());
    _whiteOf.resize(_renders.size(), nullptr);
    for (size_t i = 0; i < _renders.size(); ++i) {
        engine::MeshRenderer* render = _renders[i].Get();
        if (!render || !material) continue;
        // One white copy per piece for the pool's life: a burst makes no new material.
        std::shared_ptr<engine::Material>& white = _white[i];
        if (!white) white = std::make_shared<engine::Material>(*material);
        else if (_whiteOf[i] != material) *white = *material;
        _whiteOf[i] = material;
        white->color = engine::Color::White();
        if (render->SharedMaterial() != white.get()) render->SetSharedMaterial(white);
    }
    for (size_t i = 0; i < _rigids.size(); ++i) {
        engine::Rigidbody* body = _rigids[i].Get();
        if (!body) continue;
        engine::Transform& piece = body->GetTransform();
        // A shrink left from the last burst would go on pulling down the scale restored below.
        engine::Tweens::Kill(&piece);
        if (i < _poses.size()) {
            piece.SetLocalPosition(_poses[i].Position);
            piece.SetLocalRotation(_poses[i].Rotation);
            piece.SetLocalScale(_poses[i].Scale);
        }
        body->SetVelocity({});
        body->SetAngularVelocity({});
        const engine::Vector2 c = engine::Random::InsideUnitCircle();
        // With both powers at 300 the z force is -450, while x and y stay within 300 either way.
        body->AddForce({c.x * _pushPower, c.y * _pushPower, -0.5f * _pushPower - _pushPowerTop});
        const engine::Vector2 t = engine::Random::InsideUnitCircle();
        body->AddTorque({t.x * _pushPower, t.y * _pushPower, 0});
        engine::Tweens::Scale(piece, 0.0f, ShrinkTime);
    }
}
