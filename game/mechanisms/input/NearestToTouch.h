#pragma once

#include <limits>

#include "engine/core/math/Vector3.h"

/// The pointer in world space at the screen depth of `depthOf` (the main camera's view);
/// false without a main camera.
bool TouchAtDepthOf(const engine::Vector3& depthOf, engine::Vector3& touch);

/// Of a place's attach records, the attacher whose joint's connected body is nearest to the
/// touch taken at the place's depth; null without records, bodies or a main camera.
/// `attacherOf(record)` gives a record's attacher.
template <class Records, class AttacherOf>
auto NearestToTouch(const engine::Vector3& placePosition, const Records& records, AttacherOf attacherOf)
    -> decltype(attacherOf(*records.begin())) {
    decltype(attacherOf(*records.begin())) nearest = nullptr;
    engine::Vector3 touch;
    if (records.empty() || !TouchAtDepthOf(placePosition, touch)) return nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& record : records) {
        const auto* joint = record.Joint.Get();
        const auto* connected = joint ? joint->ConnectedBody() : nullptr;
        auto* attacher = attacherOf(record);
        if (!connected || !attacher) continue;
        const float distance = (connected->Position() - touch).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = attacher;
        }
    }
    return nearest;
}
