#pragma once

#include "engine/core/math/Vector3.h"

/// What an arrow can knock off: it takes the arrow's push as an impulse.
class IPushable {
public:
    virtual ~IPushable() = default;
    virtual void Push(engine::Vector3 force) = 0;
};
