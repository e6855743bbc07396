#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Slides the circles of a heaven or hell scene along their local x, circle q to (q − shown) ×
/// `distance` in `time` seconds, replacing slides still running; when its slide ends every circle
/// but the shown one is deactivated.
void SlideCircles(const std::vector<engine::Ref<engine::GameObject>>& circles, int shown, float distance, float time);
