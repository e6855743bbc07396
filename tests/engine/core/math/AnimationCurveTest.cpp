/*
 * Checks the values a keyed curve gives between, at and beyond its keys, including for times and
 * key orders that are not well formed. The last test goes through JSON, where keys are put in
 * order while being read, and then writes the curve back out.
 */
#include "engine/core/math/AnimationCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "engine/core/Log.h"
#include "engine/serial/CurveCodec.h"
#include "engine/serial/Serial.h"

namespace engine {
namespace {

// Between keys the value follows a straight line here: time 2 is halfway from (1, 10) to (3, 30),
// giving 20. Outside the keys the nearest end value holds, and an empty curve gives 0.
TEST(AnimationCurveTest, EvaluatesBetweenKeysAndFlatBeyondThem) {
    const AnimationCurve curve{{{0, 0}, {1, 10}, {3, 30}}};
    struct Case {
        float time;
        float value;
    };
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{0.5f, 5}, Case{2, 20}, Case{3, 30}, Case{9, 30}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

TEST(AnimationCurveTest, ANaNTimeReadsAsTheStartAndUnorderedKeysStayInside) {
    const AnimationCurve curve{{{0, 4}, {1, 10}, {3, 30}}};
    // The first key is 4 rather than 0, so the result cannot be mistaken for the value of an empty
    // curve.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 4);
    // Keys set out of order by code: whatever the value, nothing past the keys is read.
    const AnimationCurve unordered{{{0, 1}, {5, 2}, {1, 3}, {2, 4}, {4, 5}}};
    for (float time = 0; time <= 5; time += 0.25f) EXPECT_TRUE(std::isfinite(unordered.Evaluate(time))) << time;
}

/// A record with a curve field, as components hold them.
struct CurveHolder {
    AnimationCurve curve;
    // Names the field for the serializer; "curve" has to match the key in the JSON text.
    template <class V>
    void Fields(V& v) {
        v("curve", curve);
    }
};

TEST(AnimationCurveTest, KeysReadOutOfOrderAreSortedWithAWarning) {
    const Json document =
        Json::parse(R"({"curve":{"keys":[{"time":2,"value":20},{"time":0,"value":0},{"time":1,"value":10}]}})");
    CurveHolder holder;
    AnimationCurve& curve = holder.curve;
    LogCapture log;
    ASSERT_TRUE(FromJson(document, holder, "curve.json"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "not in time order"), 1);
    ASSERT_TRUE(curve.IsSorted());
    // Halfway between the keys at 1 and 2, so 15; this needs the sorted order.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
    EXPECT_EQ(ToJsonText(curve),
              R"({"keys":[{"time":0.0,"value":0.0},{"time":1.0,"value":10.0},{"time":2.0,"value":20.0}]})");
}

}  // namespace
}  // namespace engine
