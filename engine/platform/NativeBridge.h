#pragma once

namespace engine {

/// Calls into the device's native services. The desktop build has none, so each is a
/// stand-in that logs what was asked.
class NativeBridge {
public:
    /// Vibrates the device for `milliseconds`.
    static void Vibrate(long milliseconds);
};

}  // namespace engine
