/*
 * Asks each kind of drag limiter directly whether a position is allowed, with no pointer or
 * dragger involved. Each case supplies a factory for its limiter, whether a drag is running, the
 * position asked about and the expected answer. One parameterised test builds a handler at the
 * origin, attaches the limiter to it, starts the drag if wanted and compares the answer. The
 * helpers call Start themselves where a limiter needs its starting values before the check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/DragLimiter.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/CaseName.h"

namespace InputTest {
namespace {

using engine::Vector3;

class DragLimiterScene : public InputScene {
protected:
    DragHandlerV2* MakeHandler(Vector3 at) {
        engine::GameObject* object = Box("handle", at, {0.5f, 0.5f, 0.5f});
        engine::Rigidbody* body = LevelBody(object);
        return AddConfigured<DragHandlerV2>(object, [&](DragHandlerV2& h) { SetField(h, "_rigid", body); });
    }
    engine::Transform* Point(Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("point");
        object->GetTransform().SetPosition(at);
        return &object->GetTransform();
    }
};

// One row of the table. The factory gets the host object and a function that creates points,
// because neither exists until the test body runs in its own world.
struct LimiterCase : engine::NamedCase {
    std::function<DragLimiter*(engine::GameObject& host, std::function<engine::Transform*(Vector3)> point)> make;
    bool dragging;
    Vector3 asked;
    bool allowed;
    /// The dragged body's drag afterwards, when the kind changes it.
    float drag = -1;
};

class DragLimiterTest : public DragLimiterScene, public ::testing::WithParamInterface<LimiterCase> {};

TEST_P(DragLimiterTest, ChecksThePosition) {
    const LimiterCase& c = GetParam();
    DragHandlerV2* handler = MakeHandler({0, 0, 0});
    Frame();
    // The limiters below take their first-frame values themselves, so the test acts between.
    engine::GameObject* host = engine::GameObject::Create("limiter");
    DragLimiter* limiter = c.make(*host, [this](Vector3 at) { return Point(at); });
    // SetDrag links both ways: the limiter learns which handler to watch, and the handler reports
    // this limiter as its own.
    limiter->SetDrag(handler);
    EXPECT_EQ(handler->Limiter(), limiter);
    if (c.dragging) handler->TryStartDrag();
    EXPECT_EQ(limiter->Check(c.asked), c.allowed);
    // The default of -1 means the drag is not checked. Zero is a real expectation, so the
    // comparison has to include it.
    if (c.drag >= 0) {
        EXPECT_NEAR(handler->GetRigidBody()->Drag(), c.drag, 1e-4f);
    }
}

DragLimiter* Length(engine::GameObject& host, float limit) {
    auto* limiter = AddConfigured<DragLimiterLength>(&host, [&](DragLimiterLength& l) { l.LimitDistance = limit; });
    limiter->Start();
    return limiter;
}

DragLimiter* OtherObject(engine::GameObject& host, engine::Transform* other, float limit, Vector3 movedTo) {
    auto* limiter = AddConfigured<DragLimiterOtherObjectDistance>(&host, [&](DragLimiterOtherObjectDistance& l) {
        l.LimitDistance = limit;
        l.OtherObject.Reset(other);
    });
    limiter->Start();
    // The move must follow Start, which takes the starting position as the reference. From (3, 3)
    // a move to (3.5, 3) is 0.5 and allowed under a limit of 1, while (4, 3) is exactly 1 and
    // refused.
    other->SetPosition(movedTo);
    return limiter;
}

DragLimiter* Triangle(engine::GameObject& host, const std::function<engine::Transform*(Vector3)>& point) {
    return AddConfigured<DragLimiterTriangle>(&host, [&](DragLimiterTriangle& t) {
        // A right triangle bounded by x = 0, y = 0 and x + y = 4. Thus (3, 0.5) and (0.2, 3.6) lie
        // inside, with sums of 3.5 and 3.8, and (-1, 1) lies outside.
        t.Point1.Reset(point({0, 0, 0}));
        t.Point2.Reset(point({4, 0, 0}));
        t.Point3.Reset(point({0, 4, 0}));
        t.DragMin = 0;
        t.DragMax = 0.5f;
        t.StartPercent = 0.5f;
    });
}

// The base and rope kinds allow a position even while nothing drags; the length, other-object and
// triangle kinds refuse it then, even (1, 1) inside the triangle. The length limit itself is
// excluded: 4.9 passes and 5 does not. The outside triangle case expects a drag of 0, so a refusal
// still overwrites the 5 set when the drag started.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DragLimiterTest,
    ::testing::Values(
        LimiterCase{{"BaseAllowsAnything"}, [](auto& h, auto) { return h.template AddComponent<DragLimiter>(); }, false, {99, 0, 0}, true},
        LimiterCase{{"RopeLengthAllowsAnything"}, [](auto& h, auto) { return h.template AddComponent<DragLimitedRopeLength>(); }, false, {99, 0, 0}, true},
        LimiterCase{{"LengthRefusesWhileNothingDrags"}, [](auto& h, auto) { return Length(h, 5); }, false, {1, 0, 0}, false},
        LimiterCase{{"LengthAllowsWithinTheLimit"}, [](auto& h, auto) { return Length(h, 5); }, true, {4.9f, 0, 0}, true},
        LimiterCase{{"LengthRefusesAtTheLimit"}, [](auto& h, auto) { return Length(h, 5); }, true, {5, 0, 0}, false},
        LimiterCase{{"OtherObjectNearItsStart"}, [](auto& h, auto p) { return OtherObject(h, p({3, 3, 0}), 1, {3.5f, 3, 0}); }, true, {}, true},
        LimiterCase{{"OtherObjectMovedTooFar"}, [](auto& h, auto p) { return OtherObject(h, p({3, 3, 0}), 1, {4, 3, 0}); }, true, {}, false},
        LimiterCase{{"OtherObjectWhileNothingDrags"}, [](auto& h, auto p) { return OtherObject(h, p({3, 3, 0}), 1, {3, 3, 0}); }, false, {}, false},
        LimiterCase{{"TriangleInsideNearTheSecondPoint"}, [](auto& h, auto p) { return Triangle(h, p); }, true, {3, 0.5f, 0}, true, 5},
        LimiterCase{{"TriangleInsideFarFromTheSecondPoint"}, [](auto& h, auto p) { return Triangle(h, p); }, true, {0.2f, 3.6f, 0}, true, 0.2007f},
        LimiterCase{{"TriangleOutsideStillSetsTheDrag"}, [](auto& h, auto p) { return Triangle(h, p); }, true, {-1, 1, 0}, false, 0},
        LimiterCase{{"TriangleWhileNothingDrags"}, [](auto& h, auto p) { return Triangle(h, p); }, false, {1, 1, 0}, false}),
    engine::CaseName());

}  // namespace
}  // namespace InputTest
