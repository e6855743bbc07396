#pragma once

#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/VideoCompletedListener.h"

/// Offered when gold is short: 300 gold for a rewarded video, or the shop on its currency tab.
class WindowNotEnoughsGold : public WindowBase {
public:
    void OnDestroy() override;
    static constexpr int VideoGold = 300;

    void OnClickShowVideo();
    void OnClickShop();
    void Close() override;

private:
    VideoCompletedListener _videoCompleted;
};
