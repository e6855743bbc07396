#pragma once

#include "game/services/ads/InterstitialSystem.h"

/// Allows a show once `Period` level starts were counted after the start delay; the count is
/// never reset, so once reached it stays reached.
class InterstitialSystemCounter : public InterstitialSystem {
public:
    int PeriodCounter = 0;
    int Period = 0;

    bool IsCanShow() const override { return StartDelayCounter >= StartDelay && PeriodCounter >= Period; }
    void OnCount() override {
        if (PeriodCounter < Period) ++PeriodCounter;
    }
};
