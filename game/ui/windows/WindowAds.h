#pragma once

#include "game/core/windows/WindowBase.h"

/// The short notice shown before an interstitial. It closes itself 2 s of game time after each
/// show.
class WindowAds : public WindowBase {
public:
    static constexpr float ShowSeconds = 2.0f;

    void Close() override;
    void OnShow(const WindowShowSettings& settings) override;
    void OnClose() override;
};
