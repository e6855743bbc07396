#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

/// Puts the level's light at its fixed pose at the first frame.
class GameSceneLight : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_rotation", _rotation);
        v("_position", _position);
    }

protected:
    void Start() override;

private:
    /// Euler angles.
    engine::Vector3 _rotation;
    engine::Vector3 _position;
};
