#pragma once

#include "game/services/ads/InterstitialSystemCounter.h"

/// The counter with two periods in force by turns, switched at every show.
class ExtendedInterstitialSystem : public InterstitialSystemCounter {
public:
    int PeriodSecond = 0;
    bool FirstTimer = false;

    void OnInit() override {
        _periodFirst = Period;
        FirstTimer = true;
    }
    void OnShowed() override {
        Period = FirstTimer ? _periodFirst : PeriodSecond;
        FirstTimer = !FirstTimer;
    }

private:
    int _periodFirst = 0;
};
