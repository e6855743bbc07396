/*
 * Sets the device's sleep timeout to NeverSleep when the component awakes; the type registers
 * itself during static initialisation.
 */
#include "game/core/SlipnessInitializer.h"

#include "engine/core/ComponentTypes.h"
#include "engine/platform/DeviceFacts.h"

namespace {
// The comma expression drops Register's result and yields true, so the constant exists only to
// make the call run.
const bool registered = (engine::ComponentTypes::Register<SlipnessInitializer>("SlipnessInitializer"), true);
}  // namespace

void SlipnessInitializer::Awake() { engine::DeviceFacts::SetSleepTimeout(engine::DeviceFacts::NeverSleep); }
