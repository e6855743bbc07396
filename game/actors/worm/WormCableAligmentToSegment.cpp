/*
 * Picks a line point by relative position and passes it to RotateZ each late frame.
 */
#include "game/actors/worm/WormCableAligmentToSegment.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/Utils.h"

int WormCableAligmentToSegment::PointIndex(float segment, int count) {
    // With 10 points, 0.25 gives 2.5 and so index 2; 1 gives 10, clamped to 9.
    const int index = static_cast<int>(std::nearbyint(segment * static_cast<float>(count)));
    return std::clamp(index, 0, count - 1);
}

void WormCableAligmentToSegment::LateUpdate() {
    const engine::LineRenderer* line = LineRender.Get();
    // A count of 0 would leave the clamp with an upper bound of -1, below its lower one.
    if (!line || line->PositionCount() == 0) return;
    Utils::RotateZ(GetTransform(), line->GetPosition(PointIndex(Segment, line->PositionCount())));
}
