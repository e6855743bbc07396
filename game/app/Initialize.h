#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

/// The start-up scene's component: creates the root manager, waits a bounded time for the
/// remote settings, locks them and hands over once.
class Initialize : public engine::Behaviour {
public:
    /// The remote configuration adapter's update handler.
    void OnUpdateConfig();
    /// The end of the start-up wait.
    void Continue();

protected:
    void Awake() override;

private:
    engine::Routine Init();

    bool _updated = false;
    int _updateListener = 0;
};
