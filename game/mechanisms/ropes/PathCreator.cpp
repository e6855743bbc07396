/*
 * Replaces the stored path whole, dropping its earlier points, flags and spacing.
 */
#include "game/mechanisms/ropes/PathCreator.h"

#include "engine/core/Transform.h"

void PathCreator::CreatePath() {
    const engine::Vector3 at = GetTransform().Position();
    path = Path({at.x, at.y});
}
