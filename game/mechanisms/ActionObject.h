#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"

/// A level object that reports its one notable moment (a stopper's release, a shelf's snap).
class ActionObject : public engine::Behaviour {
public:
    engine::CallbackList<> OnAction;
};
