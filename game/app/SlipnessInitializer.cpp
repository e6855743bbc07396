#include "game/app/SlipnessInitializer.h"

#include "engine/platform/DeviceFacts.h"
#include "engine/serial/ComponentTypes.h"

namespace {
const bool registered = (engine::ComponentTypes::Register<SlipnessInitializer>("SlipnessInitializer"), true);
}  // namespace

void SlipnessInitializer::Awake() { engine::DeviceFacts::SetSleepTimeout(engine::DeviceFacts::NeverSleep); }
