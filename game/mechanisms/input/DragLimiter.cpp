/*
 * Answers whether a drag may continue, for handlers registered through SetDrag. The derived checks
 * first look for a listed handler whose IsDrag is set, and refuse when there is none or a
 * Transform they need is unset. The triangle check also changes the dragged body's drag, so asking
 * it has a side effect.
 */
#include "game/mechanisms/input/DragLimiter.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "game/mechanisms/input/DragHandlerV2.h"

void DragLimiter::SetDrag(DragHandlerV2* handler) {
    _drags.emplace_back(handler);
    // SetLimiter only stores the reference, so this does not call back into SetDrag.
    handler->SetLimiter(this);
}

void DragLimiter::RemoveDrag(DragHandlerV2* handler) {
    // Removes every matching entry, since the same handler may have been listed more than once.
    std::erase_if(_drags, [&](const engine::Ref<DragHandlerV2>& listed) { return listed == handler; });
    handler->RemoveLimiter();
}

bool DragLimiter::Check(const engine::Vector3&) { return true; }

DragHandlerV2* DragLimiter::Dragging() const {
    for (const auto& handler : _drags)
        if (handler && handler->IsDrag) return handler.Get();
    return nullptr;
}

void DragLimiterLength::Start() {
    if (!PlaceAttach) PlaceAttach.Reset(&GetTransform());
}

bool DragLimiterLength::Check(const engine::Vector3& position) {
    if (!Dragging() || !PlaceAttach) return false;
    // The comparison is strict, so a LimitDistance of 0 refuses every position.
    return engine::Vector3::Distance(position, PlaceAttach->Position()) < LimitDistance;
}

void DragLimiterOtherObjectDistance::Start() {
    if (OtherObject) placeObjectStart = OtherObject->Position();
}

bool DragLimiterOtherObjectDistance::Check(const engine::Vector3&) {
    if (!Dragging() || !OtherObject) return false;
    return engine::Vector3::Distance(OtherObject->Position(), placeObjectStart) < LimitDistance;
}

namespace {

float Cross(engine::Vector2 u, engine::Vector2 v) { return u.x * v.y - u.y * v.x; }

}  // namespace

bool DragLimiterTriangle::Check(const engine::Vector3& position) {
    DragHandlerV2* dragging = Dragging();
    if (!dragging || !Point1 || !Point2 || !Point3) return false;
    const engine::Vector2 a(Point1->Position()), b(Point2->Position()), c(Point3->Position());
    const engine::Vector2 p(position);
    // The sign of d gives the winding of the points, and multiplying each edge test by it makes
    // both windings work. For a (0,0), b (4,0), c (0,4) and p (1,1), d is 16 and the edges give 4,
    // 8 and 4, so p is inside. A point on an edge gives 0 and is refused, as is everything when
    // the points are collinear.
    const float d = Cross(b - a, c - a);
    const bool inside = d * Cross(b - a, p - a) > 0 && d * Cross(c - b, p - b) > 0 && d * Cross(a - c, p - c) > 0;
    const float side = (a - b).Magnitude();
    const float r = (p - b).Magnitude() / side;
    // In this range the body's drag keeps its current value; it is not reset.
    if (r < StartPercent) return inside;
    const float t = engine::Mathf::Clamp01(((p - a).Magnitude() - side * StartPercent) / (side * (1 - StartPercent)));
    const float v = DragMin + (DragMax - DragMin) * t;
    if (engine::Rigidbody* body = dragging->GetRigidBody())
        body->SetDrag(DragMin + (DragMax - DragMin) * engine::Mathf::Clamp01(v));
    return inside;
}
