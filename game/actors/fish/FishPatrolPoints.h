#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The points a water's fish patrol between, on its left and its right side.
class FishPatrolPoints : public engine::Component {
public:
    /// A random point of the side whose turn it is, left first, then the sides alternate; null
    /// when that side has no point.
    engine::Transform* GetNextPoint();
    bool HasPoints() const { return !_leftPoints.empty() || !_rightPoints.empty(); }

    template <class V>
    void Fields(V& v) {
        v("_leftPoints", _leftPoints);
        v("_rightPoints", _rightPoints);
        v("_nextDirectionRight", _nextDirectionRight);
    }

private:
    std::vector<engine::Ref<engine::Transform>> _leftPoints;
    std::vector<engine::Ref<engine::Transform>> _rightPoints;
    bool _nextDirectionRight = false;
};
