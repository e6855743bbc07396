#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// The object named `name` in the tree under `root` (the root included); throws when there is none.
inline GameObject& FindChild(GameObject& root, std::string_view name) {
    std::vector<Transform*> open{&root.GetTransform()};
    while (!open.empty()) {
        Transform* node = open.back();
        open.pop_back();
        if (node->GetGameObject().Name() == name) return node->GetGameObject();
        for (Transform* child : node->Children()) open.push_back(child);
    }
    throw std::runtime_error("no " + std::string(name));
}

}  // namespace engine
