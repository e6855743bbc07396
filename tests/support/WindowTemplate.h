#pragma once

#include <string>

#include "engine/assets/Assets.h"

/// Mounts, in place of the shipped one, a window template holding only a canvas and the
/// window component `type` (a window whose parts are all missing).
inline void MountWindow(const std::string& type) {
    engine::Assets::Mount("Worm/Prefabs/Windows/" + type + "Prefab", R"({"objects": [{"id": 1, "name": ")" + type +
                                                                         R"(", "layer": 5, "components": [
                              {"type": "RectTransform", "id": 2}, {"type": "Canvas", "id": 3},
                              {"type": ")" + type + R"(", "id": 4}]}]})");
}
