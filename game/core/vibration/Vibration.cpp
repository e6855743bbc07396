#include "game/core/vibration/Vibration.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/serial/ComponentTypes.h"

static const bool registered = (engine::ComponentTypes::Register<Vibration>("Vibration"),
                                engine::ComponentTypes::Register<ButterflyVibration>("ButterflyVibration"), true);

void Vibration::Vibrate(long long milliseconds) {
    try {
        engine::NativeBridge::Vibrate(static_cast<long>(milliseconds));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on vibration ") + error.what());
    }
}
