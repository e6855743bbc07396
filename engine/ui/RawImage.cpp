#include "engine/ui/RawImage.h"

#include "engine/serial/ComponentTypes.h"

namespace engine {
namespace {
const bool registered = (ComponentTypes::Register<RawImage>("RawImage"), true);
}  // namespace
}  // namespace engine
