/*
 * Writes each request to the log instead of carrying it out, vibrations at debug level and links
 * at info.
 */
#include "engine/platform/NativeBridge.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void NativeBridge::Vibrate(std::int64_t milliseconds) {
    Log::Debug("NativeBridge: vibrate " + std::to_string(milliseconds) + " ms");
}

void NativeBridge::OpenUrl(std::string_view url) { Log::Info("NativeBridge: open url " + std::string(url)); }

}  // namespace engine
