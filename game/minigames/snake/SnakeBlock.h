#pragma once

#include "engine/core/Behaviour.h"

/// Marks a wall block of the arena: a head that touches it dies.
class SnakeBlock : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&) {}
};
