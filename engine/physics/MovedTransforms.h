#pragma once

// The transforms of physics objects that moved since the simulation last took them, so a step
// visits only what the game moved. Private to engine/physics.

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine::physics_detail {

class MovedTransforms final : public TransformMoveListener {
public:
    MovedTransforms() { _moved.reserve(256); }
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    void OnTransformMoved(Transform& transform) override { _moved.push_back(&transform); }
    void OnTransformGone(Transform& transform) override {
        // Its place is left empty; the most recently moved are searched first.
        const auto at = std::find(_moved.rbegin(), _moved.rend(), &transform);
        if (at != _moved.rend()) *at = nullptr;
    }

    /// Hands the moved transforms over in `into` (emptied first) and starts a new list; each is
    /// reported again at its next move.
    void Take(std::vector<Transform*>& into) {
        into.clear();
        into.swap(_moved);
        std::erase(into, nullptr);
        for (Transform* transform : into) transform->TakeMove();
    }

private:
    std::vector<Transform*> _moved;
};

}  // namespace engine::physics_detail
