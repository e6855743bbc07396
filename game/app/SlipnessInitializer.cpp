/*
 * Switches off the device's sleep timeout when the component wakes.
 */
#include "game/app/SlipnessInitializer.h"

#include "engine/platform/DeviceFacts.h"

void SlipnessInitializer::Awake() { engine::DeviceFacts::SetSleepTimeout(engine::DeviceFacts::NeverSleep); }
