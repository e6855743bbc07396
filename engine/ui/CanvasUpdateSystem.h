#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/ui/UiDrawer.h"

namespace engine {

/// Before anything is drawn: fits the canvases to the screen and runs the layouts that were
/// asked for during the frame. Its UI drawer hands the canvases' graphics to the render system.
class CanvasUpdateSystem : public FrameSystem {
public:
    void Run(FramePhase, float) override { RebuildLayouts(); }
    void RebuildLayouts();

private:
    UiDrawer _drawer;
};

}  // namespace engine
