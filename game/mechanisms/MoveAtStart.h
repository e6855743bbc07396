#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/LocalOrWorld.h"

/// Puts its object at a place a while after the level starts.
class MoveAtStart : public engine::Behaviour {
public:
    void Start() override {
        Invoke("LateMove", Delay, [this] { LateMove(); });
    }
    void LateMove() { PlaceAt(GetTransform(), IsLocal, Position); }

    engine::Vector3 Position;
    float Delay = 0;
    bool IsLocal = false;

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("Delay", Delay);
        v("IsLocal", IsLocal);
    }
};
