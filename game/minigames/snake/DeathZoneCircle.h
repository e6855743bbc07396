#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigames/snake/DeathZone.h"

/// The safe circle: shrinks while active; a snake part that leaves it kills its snake, and
/// pickups that leave it are removed.
class DeathZoneCircle : public DeathZone {
public:
    void Start() override;
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsSafe(const engine::Vector3& position) const override;
    /// The shrinking of one frame.
    void Shrink(float deltaTime);
    /// Editor check: the trigger starts at the starting radius.
    void ValidateInEditor();

    float StartSize() const { return _startSize; }
    float ShrinkSpeed() const { return _shrinkSpeed; }
    float Size = 0;

    template <class V>
    void Fields(V& v) {
        DeathZone::Fields(v);
        v("_startSize", _startSize);
        v("_shrinkSpeed", _shrinkSpeed);
        v("_colldier", _colldier);
    }

private:
    float _startSize = 5;
    float _shrinkSpeed = 0.1f;
    engine::Ref<engine::SphereCollider> _colldier;
};
