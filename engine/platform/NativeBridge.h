#pragma once

#include <cstdint>

namespace engine {

/// Calls into the device's native services. The desktop build has none, so each is a
/// stand-in that logs what was asked.
class NativeBridge {
public:
    /// Vibrates the device for `milliseconds`; the device takes the whole 64-bit value.
    static void Vibrate(std::int64_t milliseconds);
};

}  // namespace engine
