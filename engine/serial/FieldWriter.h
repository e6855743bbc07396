#pragma once

#include "engine/serial/FieldCodec.h"

#include <string_view>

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

template <SerialRecord T>
void WriteFieldsInto(const T& record, Json& out, WriteContext& ctx) {
    if (!out.is_object()) out = Json::object();
    FieldWriter writer(out, ctx);
    // Fields is one list for reading and writing, so it is not const; writing only reads it.
    const_cast<T&>(record).Fields(writer);
}

template <SerialRecord T>
Json WriteFields(const T& record, WriteContext& ctx) {
    Json out = Json::object();
    WriteFieldsInto(record, out, ctx);
    return out;
}

}  // namespace engine
