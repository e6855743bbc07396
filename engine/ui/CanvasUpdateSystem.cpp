/*
 * Refreshes the canvases first, so pending layouts are rebuilt against current canvas sizes.
 */
#include "engine/ui/CanvasUpdateSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void CanvasUpdateSystem::RebuildLayouts() {
    Canvas::RefreshAll();
    LayoutRebuilder::RebuildPending();
}

}  // namespace engine
