#pragma once

#include "engine/physics/Rigidbody.h"

/// The freedoms a tube's bodies get while the tube moves.
namespace GofraPlane {
using engine::RigidbodyConstraints;
/// Moves in the level plane and turns about z only.
inline constexpr RigidbodyConstraints Move = RigidbodyConstraints::FreezePositionZ |
                                             RigidbodyConstraints::FreezeRotationX |
                                             RigidbodyConstraints::FreezeRotationY;
/// Moves along x only, turns about z only.
inline constexpr RigidbodyConstraints MoveX = Move | RigidbodyConstraints::FreezePositionY;
/// Moves along y only, turns about z only.
inline constexpr RigidbodyConstraints MoveY = Move | RigidbodyConstraints::FreezePositionX;
}  // namespace GofraPlane
