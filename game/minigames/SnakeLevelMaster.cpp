/*
 * Registers SnakeLevelMaster by name during static initialization, as the comma expression's side
 * effect.
 */
#include "game/minigames/SnakeLevelMaster.h"

#include "engine/core/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<SnakeLevelMaster>("SnakeLevelMaster"), true);
}  // namespace
