#pragma once

// Codecs of the maths types: vectors, quaternions, colours and rects as flat JSON arrays
// ([x, y, z], [r, g, b, a], [x, y, width, height]); bounds as {"center": [..], "extents": [..]}.

#include <cstddef>

#include "engine/core/math/Math.h"
#include "engine/serial/Fields.h"

namespace engine {

/// A value written as the array of the given members. Anything but an array of exactly that
/// many numbers of the right kind is the wrong type and leaves the value as it was.
template <class T, auto... Members>
struct MemberArrayCodec {
    static bool Read(const Json& in, T& value, ReadContext& ctx) {
        if (!in.is_array() || in.size() != sizeof...(Members)) return false;
        T read = value;
        std::size_t index = 0;
        const bool ok = ([&] {
            const std::size_t at = index++;
            return ReadMember(in[at], read.*Members, at, ctx);
        }() && ...);
        if (ok) value = read;
        return ok;
    }
    static void Write(Json& out, const T& value, WriteContext& ctx) {
        out = Json::array();
        (WriteValue(out.emplace_back(), value.*Members, ctx), ...);
    }

private:
    template <class M>
    static bool ReadMember(const Json& in, M& member, std::size_t index, ReadContext& ctx) {
        ScopedField item(ctx, index);
        return FieldCodec<M>::Read(in, member, ctx);
    }
};

template <>
struct FieldCodec<Vector2> : MemberArrayCodec<Vector2, &Vector2::x, &Vector2::y> {
    static constexpr std::string_view Expected = "[x, y]";
};

template <>
struct FieldCodec<Vector3> : MemberArrayCodec<Vector3, &Vector3::x, &Vector3::y, &Vector3::z> {
    static constexpr std::string_view Expected = "[x, y, z]";
};

template <>
struct FieldCodec<Vector4> : MemberArrayCodec<Vector4, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w> {
    static constexpr std::string_view Expected = "[x, y, z, w]";
};

template <>
struct FieldCodec<Vector2Int> : MemberArrayCodec<Vector2Int, &Vector2Int::x, &Vector2Int::y> {
    static constexpr std::string_view Expected = "[x, y] of integers";
};

template <>
struct FieldCodec<Vector3Int> : MemberArrayCodec<Vector3Int, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z> {
    static constexpr std::string_view Expected = "[x, y, z] of integers";
};

template <>
struct FieldCodec<Quaternion>
    : MemberArrayCodec<Quaternion, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w> {
    static constexpr std::string_view Expected = "[x, y, z, w]";
};

template <>
struct FieldCodec<Color> : MemberArrayCodec<Color, &Color::r, &Color::g, &Color::b, &Color::a> {
    static constexpr std::string_view Expected = "[r, g, b, a]";
};

template <>
struct FieldCodec<Color32> : MemberArrayCodec<Color32, &Color32::r, &Color32::g, &Color32::b, &Color32::a> {
    static constexpr std::string_view Expected = "[r, g, b, a] of bytes";
};

template <>
struct FieldCodec<Rect> : MemberArrayCodec<Rect, &Rect::x, &Rect::y, &Rect::width, &Rect::height> {
    static constexpr std::string_view Expected = "[x, y, width, height]";
};

/// Bounds read and write as a two-field record.
template <>
struct FieldCodec<Bounds> {
    static constexpr std::string_view Expected = "an object";

    struct BoundsFields {
        Bounds& Value;
        template <class V>
        void Fields(V& v) {
            v("center", Value.center);
            v("extents", Value.extents);
        }
    };

    static bool Read(const Json& in, Bounds& value, ReadContext& ctx) {
        if (!in.is_object()) return false;
        BoundsFields fields{value};
        ReadFields(in, fields, ctx);
        return true;
    }
    static void Write(Json& out, const Bounds& value, WriteContext& ctx) {
        out = Json::object();
        // The writer only reads through the record.
        WriteFieldsInto(BoundsFields{const_cast<Bounds&>(value)}, out, ctx);
    }
};

}  // namespace engine
