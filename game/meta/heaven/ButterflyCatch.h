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
/// The pointer's scene point at the screen depth of `at`.
engine::Vector3 PointerAtDepthOf(const engine::Camera& camera, const engine::Vector3& at);
