#pragma once

// The codec of animation curves. Include it, rather than the curve alone, wherever a curve is a
// serialised field, so that every reader of curves sorts their keys.

#include "engine/core/math/AnimationCurve.h"
#include "engine/serial/Fields.h"

namespace engine {

/// A curve reads as its record; keys out of time order are reported and sorted, as evaluation
/// looks them up by time.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr std::string_view Expected = "an object";

    static bool Read(const Json& in, AnimationCurve& value, ReadContext& ctx) {
        if (in.is_null()) return true;
        if (!in.is_object()) return false;
        ReadFields(in, value, ctx);
        if (!value.IsSorted()) {
            ScopedField keys(ctx, "keys");
            ctx.Warning("keys are not in time order; sorted");
            value.Sort();
        }
        return true;
    }
    static void Write(Json& out, const AnimationCurve& value, WriteContext& ctx) {
        out = Json::object();
        WriteFieldsInto(value, out, ctx);
    }
};

}  // namespace engine
