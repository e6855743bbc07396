#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

/// Eases its object onto a designed place over a fixed time, stepped with the physics.
class Mover : public engine::Behaviour {
public:
    void Start() override {
        if (IsActivateOnStart) isActivate = true;
    }
    void FixedUpdate() override;
    /// Keeps a running timer; after a stop it starts over from where the object is.
    void Activate();
    void Deactivate() { isActivate = false; }
    void Move();

    bool IsLocal = false;
    engine::Vector3 Place;
    float TimeMove = 0;
    bool LockOnPlace = false;
    bool IsActivateOnStart = false;
    float timer = 0;
    bool isActivate = false;
    bool finished = false;

    template <class V>
    void Fields(V& v) {
        v("IsLocal", IsLocal);
        v("Place", Place);
        v("TimeMove", TimeMove);
        v("LockOnPlace", LockOnPlace);
        v("IsActivateOnStart", IsActivateOnStart);
        v("timer", timer);
        v("isActivate", isActivate);
        v("finished", finished);
    }
};
