#include "game/level/LevelMaster.h"

#include "engine/core/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<LevelMaster>("LevelMaster"), true);
}  // namespace
