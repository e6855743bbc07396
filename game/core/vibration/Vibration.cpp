/*
 * Hands a pulse length to the native bridge and logs a std::exception thrown there, so it does not
 * reach the caller.
 */
#include "game/core/vibration/Vibration.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"

void Vibration::Vibrate(long long milliseconds) {
    try {
        engine::NativeBridge::Vibrate(static_cast<std::int64_t>(milliseconds));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on vibration ") + error.what());
    }
}
