#include "engine/ui/RawImage.h"

#include "engine/core/ComponentTypes.h"

namespace engine {
namespace {
const bool registered = (ComponentTypes::Register<RawImage>("RawImage"), true);
}  // namespace
}  // namespace engine
