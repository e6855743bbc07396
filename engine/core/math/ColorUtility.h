#pragma once

#include <string_view>

#include "engine/core/math/Color.h"

namespace engine {

class ColorUtility {
public:
    /// "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" required, hex digits in either case), or one
    /// of the basic colour names ("red", "white"...); false leaves `color` as it was.
    static bool TryParseHtmlString(std::string_view html, Color& color);
};

}  // namespace engine
