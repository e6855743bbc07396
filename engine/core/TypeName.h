#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// The type's name as written in code ("Dto::Profile::Stage"), for messages. The record code
/// sees the same function through engine/serial/Fields.h.
std::string ReadableTypeName(std::type_index type);

}  // namespace engine
