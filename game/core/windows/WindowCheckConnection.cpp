#include "game/core/windows/WindowCheckConnection.h"

#include "engine/serial/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<WindowCheckConnection>("WindowCheckConnection"), true);
}  // namespace
