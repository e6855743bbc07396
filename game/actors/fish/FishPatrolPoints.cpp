/*
 * Picks a patrol point at random from alternating sides; a side without points still uses up its
 * turn.
 */
#include "game/actors/fish/FishPatrolPoints.h"

#include "engine/core/Random.h"

engine::Transform* FishPatrolPoints::GetNextPoint() {
    const auto& side = _nextDirectionRight ? _rightPoints : _leftPoints;
    _nextDirectionRight = !_nextDirectionRight;
    if (side.empty()) return nullptr;
    return side[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(side.size())))].Get();
}
