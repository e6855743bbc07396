#pragma once

#include <string_view>

#include "engine/serial/FieldCodec.h"

namespace engine {

/// The writing visitor: appends each field to a JSON object in the order of the Fields list.
class FieldWriter {
public:
    FieldWriter(Json& object, WriteContext& ctx) : _object(object), _ctx(ctx) {}

    template <class T>
    void operator()(std::string_view name, const T& value) {
        ScopedField field(_ctx, name);
        WriteValue(_object[name], value, _ctx);
    }

private:
    Json& _object;
    WriteContext& _ctx;
};

/// Counts a record's fields.
struct FieldCounter {
    std::size_t Count = 0;
    template <class T>
    void operator()(std::string_view, const T&) {
        ++Count;
    }
};

template <SerialRecord T>
void WriteFieldsInto(const T& record, Json& out, WriteContext& ctx) {
    if (!out.is_object()) out = Json::object();
    // Fields is one list for reading and writing, so it is not const; writing only reads it.
    T& fields = const_cast<T&>(record);
    // Room for every member up front: a growing object copies its members, subtrees and all,
    // because their keys are const and cannot be moved.
    FieldCounter counter;
    fields.Fields(counter);
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(members.size() + counter.Count);
    FieldWriter writer(out, ctx);
    fields.Fields(writer);
}

template <SerialRecord T>
Json WriteFields(const T& record, WriteContext& ctx) {
    Json out = Json::object();
    WriteFieldsInto(record, out, ctx);
    return out;
}

}  // namespace engine
