#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/Json.h"

namespace engine {

/// Compact JSON text, byte for byte what DumpCompact gives, built piece by piece in one reused
/// buffer: once the buffer has grown, writing allocates nothing.
class JsonTextWriter {
public:
    JsonTextWriter();
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    /// Empties the text and keeps its room.
    void Clear() { _text.clear(); }
    const std::string& Text() const { return _text; }

    void Value(const Json& value);
    /// `text` as a JSON string, quoted and escaped.
    void String(std::string_view text);
    /// `text` as it stands (brackets, separators).
    void Raw(std::string_view text) { _text.append(text); }

private:
    struct Serializer;
    std::string _text;
    Json _string = std::string();
    std::unique_ptr<Serializer> _serializer;
};

}  // namespace engine
