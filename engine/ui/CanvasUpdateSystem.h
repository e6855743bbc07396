#pragma once

#include "engine/core/FrameSystem.h"

namespace engine {

/// Before anything is drawn: fits the canvases to the screen and runs the layouts that were
/// asked for during the frame.
class CanvasUpdateSystem : public FrameSystem {
public:
    void Run(FramePhase, float) override { RebuildLayouts(); }
    void RebuildLayouts();
};

}  // namespace engine
