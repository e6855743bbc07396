#pragma once

#include "engine/core/Time.h"
#include "game/services/ads/InterstitialSystem.h"

/// Allows a show after the start delay once `Time` seconds of game time have passed since
/// the last finished one.
class TimeInterstitialSystem : public InterstitialSystem {
public:
    float Time = 0;
    /// Game time after which a show is allowed.
    float Timer = 0;
    bool FirstTimer = false;

    bool IsCanShow() const override { return StartDelayCounter >= StartDelay && engine::Time::GameTime() > Timer; }
    void OnShowed() override { Timer = engine::Time::GameTime() + Time; }
    void OnReset() override { Timer = engine::Time::GameTime() + Time; }
    void OnInit() override { FirstTimer = true; }
};
