#include "game/level/LevelMaster.h"

#include "engine/serial/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<LevelMaster>("LevelMaster"), true);
}  // namespace
