#pragma once

#include <string_view>

namespace engine {

/// The install-attribution service's local stand-in: initialisation with the app token and ad
/// impressions given as JSON text, both recorded in the services journal. Main thread only.
class AttributionService {
public:
    /// Starts the service once; later calls are recorded as repeated and change nothing.
    static void Initialize(std::string_view appToken);
    static bool IsInitialized();
    /// One impression record as JSON text; dropped (recorded) before initialisation or when the
    /// text is not a JSON object.
    static void TrackAdImpression(std::string_view json);
    /// Forgets the initialisation (tests).
    static void Reset();
};

}  // namespace engine
