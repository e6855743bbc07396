#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

/// Device vibration through the native bridge. The pulses do not look at the player's switch:
/// the callers do.
class Vibration : public engine::Behaviour {
public:
    static constexpr std::string_view VibrationAndroidMethod = "Vibrate";

    void Vibrate(long long milliseconds);
    void Vibrate(int milliseconds) { Vibrate(static_cast<long long>(milliseconds)); }

    void Awake() override { OnCreated(); }

protected:
    /// The creation hook.
    virtual void OnCreated() {}
};

/// The bare bridge on a butterfly.
class ButterflyVibration : public Vibration {};
