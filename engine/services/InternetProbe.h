#pragma once

#include "engine/core/Object.h"

namespace engine {

/// The internet probe's local stand-in: a request of one public page answered from the
/// "internet" section of the services settings ({"reachable": true, "delay": 0}), never
/// from the network. Each probe and its answer are recorded; the answer arrives on the main thread.
/// A probe allocates nothing once the first few have run.
class InternetProbe {
public:
    /// Calls `Method(bool reachable)` of `owner` with whether the request ended without an
    /// error, unless `owner` is gone by then.
    template <auto Method, class Owner>
    static void Request(Owner& owner) {
        Request(owner, [](Object& target, bool reachable) { (static_cast<Owner&>(target).*Method)(reachable); });
    }

private:
    using Answer = void (*)(Object& owner, bool reachable);
    static void Request(Object& owner, Answer answer);
};

}  // namespace engine
