#pragma once

// The one include for code that reads or writes records.

#include <string>
#include <string_view>

#include "engine/serial/FieldReader.h"
#include "engine/serial/FieldWriter.h"

namespace engine {

/// Reads `json` into `record`; true when nothing was wrong (unknown fields only warn).
template <class T>
bool FromJson(const Json& json, T& record, std::string_view source) {
    ReadContext ctx;
    ctx.Source = source;
    // A document's root record must be there; a nested one may be null.
    if constexpr (SerialRecord<T>) ReadFields(json, record, ctx);
    else ReadValue(json, record, ctx);
    return ctx.Errors == 0;
}

template <class T>
Json ToJson(const T& record) {
    WriteContext ctx;
    Json out;
    WriteValue(out, record, ctx);
    return out;
}

/// Parses and reads; false when the text is no JSON or any field was wrong.
template <class T>
bool FromJsonText(std::string_view text, T& record, std::string_view source) {
    Json json;
    return ParseJson(text, source, json) && FromJson(json, record, source);
}

/// Compact text.
template <class T>
std::string ToJsonText(const T& record) {
    return DumpCompact(ToJson(record));
}

}  // namespace engine
