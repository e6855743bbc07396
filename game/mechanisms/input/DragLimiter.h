#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

class DragHandlerV2;

/// Vetoes drag positions of the handlers it lists. The base kind allows everything.
class DragLimiter : public engine::Behaviour {
public:
    /// Lists the handler (no duplicate check) and makes this its limiter.
    virtual void SetDrag(DragHandlerV2* handler);
    virtual void RemoveDrag(DragHandlerV2* handler);
    virtual bool Check(const engine::Vector3& position);
    virtual void StartDrag() {}
    virtual void EndDrag() {}

    /// The first listed handler that is dragging, or null.
    DragHandlerV2* Dragging() const;
    const std::vector<engine::Ref<DragHandlerV2>>& Drags() const { return _drags; }

protected:
    std::vector<engine::Ref<DragHandlerV2>> _drags;
};

/// The base behaviour under its own name, for rope set-ups.
class DragLimitedRopeLength : public DragLimiter {};

/// Allows positions closer than `LimitDistance` to `PlaceAttach` while a listed handler drags.
class DragLimiterLength : public DragLimiter {
public:
    void Start() override;
    bool Check(const engine::Vector3& position) override;
    void SetDistance(float distance) { LimitDistance = distance; }

    float LimitDistance = 0;
    engine::Ref<engine::Transform> PlaceAttach;

    template <class V>
    void Fields(V& v) {
        v("LimitDistance", LimitDistance);
        v("PlaceAttach", PlaceAttach);
    }
};

/// Allows the drag while `OtherObject` stays within `LimitDistance` of where it was at the
/// first frame; the asked position is not used.
class DragLimiterOtherObjectDistance : public DragLimiter {
public:
    void Start() override;
    bool Check(const engine::Vector3& position) override;

    float LimitDistance = 0;
    engine::Ref<engine::Transform> OtherObject;
    engine::Vector3 placeObjectStart;

    template <class V>
    void Fields(V& v) {
        v("LimitDistance", LimitDistance);
        v("OtherObject", OtherObject);
    }
};

/// Allows positions strictly inside the triangle of the three points (x and y); past
/// `StartPercent` of the way from the second point it also thickens the dragged body's drag.
class DragLimiterTriangle : public DragLimiter {
public:
    bool Check(const engine::Vector3& position) override;

    engine::Ref<engine::Transform> Point1, Point2, Point3;
    float DragMin = 0;
    float DragMax = 0;
    float StartPercent = 0;

    template <class V>
    void Fields(V& v) {
        v("Point1", Point1);
        v("Point2", Point2);
        v("Point3", Point3);
        v("DragMin", DragMin);
        v("DragMax", DragMax);
        v("StartPercent", StartPercent);
    }
};
