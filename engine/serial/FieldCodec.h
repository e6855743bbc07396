/*
 * Maps C++ values to and from JSON through specialisations of FieldCodec, which ReadValue and
 * WriteValue select by the field's type. Containers, optionals and pointers go back through those
 * functions or a record's field list for what they hold, so nested data is walked recursively. A
 * Read that returns false has left the value untouched and its caller reports the expected form; a
 * codec that reports a problem itself returns true, so that the problem isn't reported twice.
 * ScopedField steps around elements and members give the messages their path.
 */
#pragma once

// The built-in field codecs: scalars, strings, enums, containers, nested records,
// polymorphic record pointers and (in MathCodecs.h) the maths types.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/Fields.h"
#include "engine/serial/MathCodecs.h"
#include "engine/serial/RecordTypes.h"

namespace engine {

template <>
struct FieldCodec<bool> {
    static constexpr std::string_view Expected = "true or false";
    static bool Read(const Json& in, bool& value, ReadContext&) {
        // Nothing is converted: 1 or "true" is the wrong type and the field keeps its value.
        if (!in.is_boolean()) return false;
        value = in.get<bool>();
        return true;
    }
    static void Write(Json& out, bool value, WriteContext&) { out = value; }
};

/// Integers and enums (as their underlying integer). Non-integers are the wrong type; an integer
/// the field cannot hold is reported and the field keeps its value.
template <class T>
struct IntegerCodec {
    using Integer =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    static constexpr std::string_view Expected = "an integer";

    static bool Read(const Json& in, T& value, ReadContext& ctx) {
        // A number held as a float is refused even when whole, such as 2.0.
        if (!in.is_number_integer()) return false;
        // Signed and unsigned numbers are fetched in their own 64-bit type, so neither a negative
        // value nor one above the signed maximum is altered before the range check.
        if (in.is_number_unsigned()) Store(in.get<std::uint64_t>(), value, ctx);
        else Store(in.get<std::int64_t>(), value, ctx);
        return true;
    }
    static void Write(Json& out, T value, WriteContext&) { out = static_cast<Integer>(value); }

private:
    template <class Wide>
    static void Store(Wide number, T& value, ReadContext& ctx) {
        // std::in_range compares by value across signedness: a std::uint8_t field takes 255 but
        // reports 256 and -1. An enum is checked against its underlying type alone, so a number
        // that matches no enumerator is stored.
        if (std::in_range<Integer>(number)) value = static_cast<T>(static_cast<Integer>(number));
        else ctx.Error("value " + std::to_string(number) + " is out of range");
    }
};

// Enums are saved as numbers, so renumbering the enumerators changes what existing documents mean.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> struct FieldCodec<T>
    : IntegerCodec<T> {
};

/// Accepts any JSON number; a float is written in its shortest decimal form ("0.1", not
/// "0.10000000149011612"), with a decimal point even when whole ("2.0").
template <std::floating_point T>
struct FieldCodec<T> {
    static constexpr std::string_view Expected = "a number";

    static bool Read(const Json& in, T& value, ReadContext& ctx) {
        if (!in.is_number()) return false;
        const double number = in.get<double>();
        // The check comes before the cast, whose result is undefined for a finite double beyond
        // the float range. For a float field 1e39 exceeds the maximum of about 3.4e38, so it is
        // reported and the field keeps its value.
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Error("value " + DumpCompact(in) + " is out of range");
            return true;
        }
        value = static_cast<T>(number);
        return true;
    }
    static void Write(Json& out, T value, WriteContext&) {
        // to_chars gives the fewest digits that identify the float, and parsing them gives the
        // double nearest to that text. 0.1f thus becomes the double 0.1, where a direct cast would
        // carry the float's rounding error into the document.
        if constexpr (std::is_same_v<T, float>) {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
            double shortest = 0;
            std::from_chars(digits, end, shortest);
            // Infinity and NaN have no shortest digits to recover, so they are cast directly.
            out = std::isfinite(value) ? shortest : static_cast<double>(value);
        } else {
            out = static_cast<double>(value);
        }
    }
};

/// null reads as the empty string, as saved documents use it for "no text".
template <>
struct FieldCodec<std::string> {
    static constexpr std::string_view Expected = "a string";
    static bool Read(const Json& in, std::string& value, ReadContext&) {
        if (in.is_null()) value.clear();
        else if (in.is_string()) value = in.get_ref<const std::string&>();
        else return false;
        return true;
    }
    static void Write(Json& out, const std::string& value, WriteContext&) { out = value; }
};

/// Replaces the whole list; an element of the wrong type keeps its default.
template <class T, class Allocator>
struct FieldCodec<std::vector<T, Allocator>> {
    static constexpr std::string_view Expected = "an array";

    static bool Read(const Json& in, std::vector<T, Allocator>& value, ReadContext& ctx) {
        // null is a wrong type here, unlike for strings and records, and the old list stays
        // because clearing comes after this check.
        if (!in.is_array()) return false;
        value.clear();
        value.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            ScopedField item(ctx, i);
            // std::vector<bool> hands out proxies instead of bool references, so each element is
            // read into a local first.
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                ReadValue(in[i], element, ctx);
                value.push_back(element);
            } else {
                // The element is added before it is read, which keeps later indexes aligned: [1,
                // "x", 3] read into ints gives 1, 0, 3 and one error at [1].
                ReadValue(in[i], value.emplace_back(), ctx);
            }
        }
        return true;
    }
    static void Write(Json& out, const std::vector<T, Allocator>& value, WriteContext& ctx) {
        out = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            ScopedField item(ctx, i);
            if constexpr (std::is_same_v<T, bool>) out.push_back(static_cast<bool>(value[i]));
            else WriteValue(out.emplace_back(), value[i], ctx);
        }
    }
};

/// A length other than N is reported; the elements both sides have are read.
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static constexpr std::string_view Expected = "an array";

    static bool Read(const Json& in, std::array<T, N>& value, ReadContext& ctx) {
        if (!in.is_array()) return false;
        if (in.size() != N) ctx.Error("expects " + std::to_string(N) + " elements, not " + std::to_string(in.size()));
        // Stops at the shorter length. With N = 3 and two JSON elements the third keeps its
        // present value; with four, the last is ignored.
        for (std::size_t i = 0; i < N && i < in.size(); ++i) {
            ScopedField item(ctx, i);
            ReadValue(in[i], value[i], ctx);
        }
        return true;
    }
    static void Write(Json& out, const std::array<T, N>& value, WriteContext& ctx) {
        out = Json::array();
        for (std::size_t i = 0; i < N; ++i) {
            ScopedField item(ctx, i);
            WriteValue(out.emplace_back(), value[i], ctx);
        }
    }
};

/// null is the empty optional.
template <class T>
struct FieldCodec<std::optional<T>> {
    static constexpr std::string_view Expected = ExpectedJson<T>();

    static bool Read(const Json& in, std::optional<T>& value, ReadContext& ctx) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        // Reading into a copy leaves the optional as it was on failure. A record already held is
        // the starting point, so members absent from the JSON keep their current values.
        T item = value ? *value : T{};
        // The codec is called directly, not through ReadValue, so a mismatch returns to the caller
        // and is reported once, in T's own expected form.
        if (!FieldCodec<T>::Read(in, item, ctx)) return false;
        value = std::move(item);
        return true;
    }
    static void Write(Json& out, const std::optional<T>& value, WriteContext& ctx) {
        if (value) WriteValue(out, *value, ctx);
        else out = nullptr;
    }
};

/// Maps with text keys, as JSON objects. Unordered maps are written in key order, so the same
/// map always gives the same text.
template <class Map>
struct TextMapCodec {
    using Value = typename Map::mapped_type;
    static constexpr std::string_view Expected = "an object";

    static bool Read(const Json& in, Map& value, ReadContext& ctx) {
        if (!in.is_object()) return false;
        value.clear();
        for (auto it = in.begin(); it != in.end(); ++it) {
            ScopedField member(ctx, it.key());
            // Indexing creates the entry before its value is read, so a key whose value has the
            // wrong type stays in the map with a default value.
            ReadValue(it.value(), value[it.key()], ctx);
        }
        return true;
    }
    static void Write(Json& out, const Map& value, WriteContext& ctx) {
        out = Json::object();
        // Only ordered maps have key_compare, and they already iterate in their comparator's
        // order. A hash map has no fixed order, so pointers to its entries are sorted, which
        // avoids copying the values.
        if constexpr (requires { typename Map::key_compare; }) {
            for (const auto& [key, item] : value) WriteMember(out, key, item, ctx);
        } else {
            std::vector<const typename Map::value_type*> sorted;
            sorted.reserve(value.size());
            for (const auto& entry : value) sorted.push_back(&entry);
            std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* entry : sorted) WriteMember(out, entry->first, entry->second, ctx);
        }
    }

private:
    static void WriteMember(Json& out, const std::string& key, const Value& item, WriteContext& ctx) {
        ScopedField member(ctx, key);
        WriteValue(out[key], item, ctx);
    }
};

template <class T, class Compare, class Allocator>
struct FieldCodec<std::map<std::string, T, Compare, Allocator>>
    : TextMapCodec<std::map<std::string, T, Compare, Allocator>> {};

template <class T, class Hash, class Equal, class Allocator>
struct FieldCodec<std::unordered_map<std::string, T, Hash, Equal, Allocator>>
    : TextMapCodec<std::unordered_map<std::string, T, Hash, Equal, Allocator>> {};

/// A nested record, as an object of its fields. null reads as absent: the record keeps its
/// defaults.
template <SerialRecord T>
struct FieldCodec<T> {
    static constexpr std::string_view Expected = "an object";

    static bool Read(const Json& in, T& value, ReadContext& ctx) {
        if (in.is_null()) return true;
        if (!in.is_object()) return false;
        // This overlays the record instead of resetting it: fields without a member in the JSON
        // are left alone.
        ReadFields(in, value, ctx);
        return true;
    }
    static void Write(Json& out, const T& value, WriteContext& ctx) {
        out = Json::object();
        WriteFieldsInto(value, out, ctx);
    }
};

/// A pointer to a polymorphic record: {"$type": registered name, ...fields}, or null.
template <class Pointer>
struct RecordPointerCodec {
    using Base = typename Pointer::element_type;
    static constexpr std::string_view Expected = "an object with \"$type\", or null";

    static bool Read(const Json& in, Pointer& value, ReadContext& ctx) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!in.is_object()) return false;
        const auto type = in.find("$type");
        // From here on, failures are reported on the spot and the pointer keeps the record it had.
        if (type == in.end() || !type->is_string()) {
            ctx.Error("needs a \"$type\" naming its record type");
            return true;
        }
        const std::string& name = type->template get_ref<const std::string&>();
        const RecordTypes::Entry* entry = RecordTypes::Find(typeid(Base), name);
        if (entry == nullptr) {
            ctx.Error("has \"$type\" '" + name + "', which is no registered " + ReadableTypeName(typeid(Base)));
            return true;
        }
        // The new record is owned before its fields are read, so an exception frees it, and the
        // old one is replaced only afterwards. Nothing carries over from the old record, even when
        // the type is the same.
        Pointer created(static_cast<Base*>(entry->Create()));
        entry->Read(in, created.get(), ctx);
        value = std::move(created);
        return true;
    }
    static void Write(Json& out, const Pointer& value, WriteContext& ctx) {
        // Null is set first, so an empty pointer and an unregistered type both leave a valid value
        // behind.
        out = nullptr;
        if (!value) return;
        // typeid(*value) gives the object's dynamic type, so the entry found is that of the
        // derived record and all its fields are written.
        const RecordTypes::Entry* entry = RecordTypes::Find(typeid(Base), typeid(*value));
        if (entry == nullptr) {
            ctx.Error("holds type " + ReadableTypeName(typeid(*value)) + ", which is no registered " +
                      ReadableTypeName(typeid(Base)) + "; written as null");
            return;
        }
        out = Json::object();
        // Goes in ahead of the fields so that it heads the object.
        out["$type"] = entry->Name;
        entry->Write(value.get(), out, ctx);
    }
};

// The dynamic type lookup needs a polymorphic T. Sharing is not preserved: two pointers to one
// record are written as two objects and read back as separate records.
template <class T>
requires std::is_polymorphic_v<T>
struct FieldCodec<std::shared_ptr<T>> : RecordPointerCodec<std::shared_ptr<T>> {
};

template <class T>
requires std::is_polymorphic_v<T>
struct FieldCodec<std::unique_ptr<T>> : RecordPointerCodec<std::unique_ptr<T>> {
};

}  // namespace engine
