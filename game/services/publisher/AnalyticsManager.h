#pragma once

#include <memory>
#include <vector>

#include "game/services/publisher/RuskelSettings.h"

namespace Ruskel {

/// An analytics connection of the SDK.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize(const RuskelSettings& settings) = 0;
};

/// The SDK's analytics hub. Its provider list is empty: nothing adds to it.
class AnalyticsManager {
public:
    inline static std::vector<std::shared_ptr<IAnalyticsProvider>> _analyticsProviders;
    inline static Ruskel::GameGenre GameGenre = Ruskel::GameGenre::Hypercasual;

    /// Initialises every provider of the list and takes the settings' genre.
    static void Initialize(const RuskelSettings& settings) {
        for (const auto& provider : _analyticsProviders)
            if (provider) provider->Initialize(settings);
        GameGenre = settings.gameGenre;
    }
};

}  // namespace Ruskel
