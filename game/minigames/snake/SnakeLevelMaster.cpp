#include "game/minigames/snake/SnakeLevelMaster.h"

#include "engine/serial/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<SnakeLevelMaster>("SnakeLevelMaster"), true);
}  // namespace
