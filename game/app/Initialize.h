#pragma once

#include <string>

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
    /// Where the start-up hands over instead of where the player's progress continues (the
    /// command line's scene); empty for the usual hand-over. A debug run into the judgement
    /// scene brings worms to judge when the stage has none.
    static void SetHandOverScene(std::string scene) { _handOverScene = std::move(scene); }

protected:
    void Awake() override;

private:
    engine::Routine Init();

    inline static std::string _handOverScene;

    bool _updated = false;
    int _updateListener = 0;
};
