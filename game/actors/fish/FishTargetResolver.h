#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class Fish;

/// The fish's senses: scans for prey on the prey layer while it has no target, growls and
/// watches while it has one, and attacks once the prey is in jump distance.
class FishTargetResolver : public engine::Behaviour {
public:
    /// The physics layer of what fish hunt.
    static constexpr int PreyLayer = 16;
    /// How near the line of sight must come to the prey's own position.
    static constexpr float SightTolerance = 0.2f;

    void Update() override;
    void SetTarget(engine::Transform* target);

    template <class V>
    void Fields(V& v) {
        v("_fish", _fish);
        v("_scanRadius", _scanRadius);
        v("_jumpDistance", _jumpDistance);
    }

private:
    void Scan();

    engine::Ref<Fish> _fish;
    float _scanRadius = 0;
    float _jumpDistance = 0;
    float _audioCooldown = 0;
    [[maybe_unused]] float _scanTimer = 0;
    std::vector<engine::Collider*> _found;
};
