#include "game/core/windows/WindowAlert.h"

#include "engine/serial/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<WindowAlert>("WindowAlert"), true);
}  // namespace
