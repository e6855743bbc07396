#pragma once

#include <string>

#include "game/core/DataAsset.h"

namespace Ruskel {

enum class GameGenre : int { Hypercasual = 0, Idle = 1 };

/// The publisher SDK's settings, loaded from "Ruskel/Settings".
class RuskelSettings : public DataAsset {
public:
    static constexpr const char* Path = "Ruskel/Settings";

    /// The analytics service's keys of each platform.
    std::string androidGameKey, androidSecretKey, iosGameKey, iosSecretKey;
    std::string socialApplicationId;
    /// "hh:mm" of the daily reminders, or "skip".
    std::string pushNotificationTime = "20:00";
    GameGenre gameGenre = GameGenre::Hypercasual;

    template <class V>
    void Fields(V& v) {
        v("androidGameKey", androidGameKey);
        v("androidSecretKey", androidSecretKey);
        v("iosGameKey", iosGameKey);
        v("iosSecretKey", iosSecretKey);
        v("socialApplicationId", socialApplicationId);
        v("pushNotificationTime", pushNotificationTime);
        v("gameGenre", gameGenre);
    }
};

}  // namespace Ruskel
