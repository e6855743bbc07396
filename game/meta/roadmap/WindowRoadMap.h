#pragma once

#include <functional>
#include <memory>

#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Stage;
}

/// The road map of stages. Only what the navigation needs to open it is here: the stage it
/// shows as current and the restart action.
class WindowRoadMap : public WindowBase {
public:
    /// Both may be absent. Marks the road map as required until the player leaves it.
    void Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart);

    const std::shared_ptr<Core::Profile::Stage>& CurrentStage() const { return _stage; }

private:
    std::shared_ptr<Core::Profile::Stage> _stage;
    std::function<void()> _onRestart;
};
