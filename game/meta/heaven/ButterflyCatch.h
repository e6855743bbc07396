#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"

namespace engine {
class Camera;
}

/// The entry nearest `point` (inactive ones too; the first on a tie), when within `radius`.
HeavenButterflySpriteRender* NearestButterfly(const std::vector<engine::Ref<HeavenButterflySpriteRender>>& list,
                                              const engine::Vector3& point, float radius);
/// `b` touched a border: when it is shown, has flown `swapAfter` seconds and the list holds at
/// least `minimum`, a random hidden entry takes its place and `b` hides.
void SwapAtCorner(const std::vector<engine::Ref<HeavenButterflySpriteRender>>& list, HeavenButterflySpriteRender& b,
                  float swapAfter, int minimum);
/// The pointer's scene point at the screen depth of `at`.
engine::Vector3 PointerAtDepthOf(const engine::Camera& camera, const engine::Vector3& at);
