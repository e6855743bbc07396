#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

class GameSceneWorm;
class GameSceneWormPart;
class Interaction;

/// A danger zone: the first worm whose segment's sensor enters its sensor hides in its fruit,
/// and comes out again once its segments have left the zone's outer radius (checked every half
/// second).
class WormAlert : public engine::Behaviour {
public:
    GameSceneWorm* Hidden() const { return _sys.Get(); }
    float AlertOffRadius() const { return _alertOffRadius; }

    template <class V>
    void Fields(V& v) {
        v("_interaction", _interaction);
        v("_alertOffRadius", _alertOffRadius);
        v("_collider", _collider);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    void Update() override;

private:
    void OnEnter(Interaction* other);
    void OnExit(Interaction* other);
    static GameSceneWormPart* PartOf(const Interaction* other);

    engine::Ref<Interaction> _interaction;
    float _alertOffRadius = 3;
    engine::Ref<engine::SphereCollider> _collider;
    engine::Ref<GameSceneWorm> _sys;
    float _checkTime = 0;
    std::vector<engine::Ref<GameSceneWormPart>> _parts;
    int _enterToken = 0;
    int _exitToken = 0;
};
