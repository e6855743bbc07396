#pragma once

#include <string>

#include "game/core/DataAsset.h"

/// The ad mediation service's identifiers: the ad unit of each kind (16 lower-case hexadecimal
/// digits) and the mediation key (86 letters, digits and underscores). Kept in the settings
/// asset "Worm/Data/Ads/AdsSettings" rather than in code, so a release build carries its own.
class AdsSettings : public DataAsset {
public:
    static constexpr const char* Path = "Worm/Data/Ads/AdsSettings";

    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string SdkKey;

    template <class V>
    void Fields(V& v) {
        v("bannerAdUnit", bannerAdUnit);
        v("interstitialAdUnit", interstitialAdUnit);
        v("rewardedAdUnit", rewardedAdUnit);
        v("SdkKey", SdkKey);
    }
};
