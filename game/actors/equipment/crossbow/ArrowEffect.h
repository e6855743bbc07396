#pragma once

#include "engine/core/Behaviour.h"

/// What an arrow does to what it hits; armed at the shot, disarmed at the pull without a catch
/// and at every reset.
class ArrowEffect : public engine::Behaviour {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};
