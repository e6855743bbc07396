#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Calls into the device's native services. The desktop build has none, so each is a
/// stand-in that logs what was asked.
class NativeBridge {
public:
    /// Vibrates the device for `milliseconds`; the device takes the whole 64-bit value.
    static void Vibrate(std::int64_t milliseconds);
    /// Hands the link to the system's handler of its scheme (a mail client for "mailto:").
    static void OpenUrl(std::string_view url);
};

}  // namespace engine
