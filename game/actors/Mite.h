#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"

/// A mite clinging to a fruit spot.
class Mite : public engine::Behaviour {
public:
    /// Raised each time the mite, new or taken again from its pool, is placed on a fruit spot.
    engine::CallbackList<Mite*> OnInitialize;
    /// Raised when the mite is pulled off its fruit spot.
    engine::CallbackList<Mite*> OnDeTouchEvent;
};
