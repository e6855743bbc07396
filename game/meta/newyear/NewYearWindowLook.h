#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

/// `text` wrapped in a rich-text colour tag of `colour`.
std::string AddNewYearColor(std::string_view text, const engine::Color& colour);
/// Each character of `title` in the next of `colours`, starting again after the last; the title
/// as it is without colours.
std::string NewYearColoredTitle(std::string_view title, const std::vector<engine::Color>& colours);
/// The localised text of `key`, coloured character by character, into `text`.
void SetNewYearTitle(engine::Text* text, std::string_view key, const std::vector<engine::Color>& colours);
/// The windows' entrance: from 0.7 of their size back to it in a second, elastic, on real time;
/// `running` is the window's last entrance, ended first.
void PlayNewYearPopIn(engine::TweenHandle& running, engine::Transform* root, const engine::Vector3& originalSize);
