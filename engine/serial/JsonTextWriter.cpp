#include "engine/serial/JsonTextWriter.h"

namespace engine {

// The library's own serializer, kept alive: dump() would make a new one, and a new text, for
// every call.
struct JsonTextWriter::Serializer {
    explicit Serializer(std::string& text)
        : Writer(std::make_shared<nlohmann::detail::output_string_adapter<char, std::string>>(text), ' ',
                 Json::error_handler_t::replace) {}
    nlohmann::detail::serializer<Json> Writer;
};

JsonTextWriter::JsonTextWriter() : _serializer(std::make_unique<Serializer>(_text)) {}

JsonTextWriter::~JsonTextWriter() = default;

void JsonTextWriter::Value(const Json& value) { _serializer->Writer.dump(value, false, false, 0); }

void JsonTextWriter::String(std::string_view text) {
    _string.get_ref<std::string&>().assign(text);
    Value(_string);
}

}  // namespace engine
