#pragma once

/// What the reconnect watcher asks of an ad manager once the internet is back.
class IMediationAdManager {
public:
    virtual ~IMediationAdManager() = default;
    virtual void RequestAllAds() = 0;
};
