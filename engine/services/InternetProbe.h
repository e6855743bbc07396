#pragma once

#include <functional>

namespace engine {

/// The internet probe's local stand-in: a request of one public page answered from the
/// "internet" section of the services settings ({"reachable": true, "delay": 0}), never
/// from the network. Each probe and its answer are recorded; the answer arrives on the main thread.
class InternetProbe {
public:
    /// `done` receives whether the request ended without an error.
    static void Request(std::function<void(bool reachable)> done);
};

}  // namespace engine
