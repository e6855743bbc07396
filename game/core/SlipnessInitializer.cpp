#include "game/core/SlipnessInitializer.h"

#include "engine/core/ComponentTypes.h"
#include "engine/platform/DeviceFacts.h"

const bool SlipnessInitializer::Registered = (engine::ComponentTypes::Register<SlipnessInitializer>("SlipnessInitializer"), true);

void SlipnessInitializer::Awake() { engine::DeviceFacts::SetSleepTimeout(engine::DeviceFacts::NeverSleep); }
