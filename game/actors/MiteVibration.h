#pragma once

#include "engine/core/Ref.h"
#include "game/actors/Mite.h"
#include "game/core/vibration/Vibration.h"

struct SettingsAudioChangeEvent;

/// Vibrates when its mite is pulled off, once per pull however often the mite is reused,
/// while the player's Vibration switch is on.
class MiteVibration : public Vibration {
public:
    /// Watches `mite` from now on (its template sets it before creation).
    void SetMite(Mite* mite);
    void SetVibrationForce(long long milliseconds) { _vibrationForce = milliseconds; }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_mite", _mite);
        v("_vibrationForce", _vibrationForce);
    }

protected:
    void OnCreated() override;

private:
    void Watch();
    void Unwatch();
    void OnInitialize(Mite* mite);
    void DeTouch(Mite* mite);
    void UpSettings(const SettingsAudioChangeEvent&);

    engine::Ref<Mite> _mite;
    long long _vibrationForce = 1;
    bool _isOn = true;
    int _initializeToken = 0;
    int _deTouchToken = 0;
};
