#pragma once

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// The position movers work on: local or world, as the mover is set.
inline engine::Vector3 PositionOf(const engine::Transform& t, bool local) {
    return local ? t.LocalPosition() : t.Position();
}

inline void PlaceAt(engine::Transform& t, bool local, engine::Vector3 at) {
    if (local) t.SetLocalPosition(at);
    else t.SetPosition(at);
}

/// How far a timed move has come; a move of no length is done at once.
inline float MoveFraction(float timer, float time) { return time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f; }
