#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

class GameSceneWorm;
class GameSceneWormPart;

/// A danger zone: the first worm whose segment enters hides in its fruit, and comes out again
/// once its segments have left the zone's outer radius (checked every half second).
class WormAlert : public engine::Behaviour {
public:
    GameSceneWorm* Hidden() const { return _sys.Get(); }
    float AlertOffRadius() const { return _alertOffRadius; }

    template <class V>
    void Fields(V& v) {
        v("_alertOffRadius", _alertOffRadius);
        v("_collider", _collider);
    }

protected:
    void Awake() override;

public:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static GameSceneWormPart* PartOf(engine::Collider& other);

    float _alertOffRadius = 3;
    engine::Ref<engine::SphereCollider> _collider;
    engine::Ref<GameSceneWorm> _sys;
    float _checkTime = 0;
    std::vector<engine::Ref<GameSceneWormPart>> _parts;
};
