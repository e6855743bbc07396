#pragma once

#include "game/core/vibration/Vibration.h"

struct SettingsAudioChangeEvent;

/// The worm's pulses: one when it comes free, and drag pulses at most one per
/// `_vibrationDelay` seconds of game time, while the player's Vibration switch is on.
class WormVibration : public Vibration {
public:
    void VibrateDetach(int milliseconds);
    void VibrateDrag(int milliseconds);
    void SetVibrationDelay(float seconds) { _vibrationDelay = seconds; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_vibrationDelay", _vibrationDelay);
    }

private:
    void UpSettings(const SettingsAudioChangeEvent&);

    float _vibrationDelay = 0;
    float _vibrationDelayTimer = 0;
    bool _isOn = true;
};
