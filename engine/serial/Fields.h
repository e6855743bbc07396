#pragma once

// The fields convention. A record lists its serialised fields once:
//
//     template <class V> void Fields(V& v) { v("_power", _power); v("_startLength", _startLength); }
//
// (a derived record calls its base's Fields(v) first). Reading, writing, cloning and the
// developer tools all walk that one list. Record code includes engine/serial/Serial.h.

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/serial/FieldContext.h"
#include "engine/serial/Json.h"

namespace engine {

/// How one field type maps to JSON. Specialise it for a new field type:
///     static bool Read(const Json& in, T& value, ReadContext& ctx);   // false: wrong JSON type
///     static void Write(Json& out, const T& value, WriteContext& ctx);
///     static constexpr std::string_view Expected = "a string";        // optional, for errors
/// Read must leave `value` untouched when it returns false; problems it reports itself (through
/// ctx.Error) leave it returning true.
template <class T>
struct FieldCodec;

/// Stands for any visitor a record's Fields is called with.
struct FieldVisitorProbe {
    template <class T>
    void operator()(std::string_view name, T& value);
};

/// A type that lists its serialised fields.
template <class T>
concept SerialRecord = requires(T& record, FieldVisitorProbe& visitor) {
    record.Fields(visitor);
};

/// Reads the members of `object` named by record.Fields into `record`; false (and one error)
/// when `object` is not a JSON object.
template <SerialRecord T>
bool ReadFields(const Json& object, T& record, ReadContext& ctx);

/// Appends the record's fields, in the order of its Fields list, to the JSON object `out`.
template <SerialRecord T>
void WriteFieldsInto(const T& record, Json& out, WriteContext& ctx);

/// The record's fields as a JSON object, in the order of its Fields list.
template <SerialRecord T>
Json WriteFields(const T& record, WriteContext& ctx);

/// The type's name as written in code ("Dto::Profile::Stage"), for messages.
std::string ReadableTypeName(std::type_index type);

template <class T>
constexpr std::string_view ExpectedJson() {
    if constexpr (requires { FieldCodec<T>::Expected; }) return FieldCodec<T>::Expected;
    else return "a value of another type";
}

/// Reads one value through its codec; a wrong JSON type keeps `value` and logs one error.
template <class T>
void ReadValue(const Json& in, T& value, ReadContext& ctx) {
    if (!FieldCodec<T>::Read(in, value, ctx)) {
        std::string message = "expects ";
        message += ExpectedJson<T>();
        ctx.Error(message);
    }
}

template <class T>
void WriteValue(Json& out, const T& value, WriteContext& ctx) {
    FieldCodec<T>::Write(out, value, ctx);
}

}  // namespace engine
