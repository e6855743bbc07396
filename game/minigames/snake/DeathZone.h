#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

/// A place of the arena that kills snakes; the master switches it on after the countdown and
/// makes it harmless at the end of the game.
class DeathZone : public engine::Behaviour {
public:
    virtual bool IsSafe(const engine::Vector3&) const { return true; }
    void SetDestroy() { _isDestroying = true; }
    void Activate(bool on) { IsActivate = on; }
    bool IsDestroying() const { return _isDestroying; }

    bool IsActivate = false;

    template <class V>
    void Fields(V&) {}

protected:
    bool _isDestroying = false;
};
