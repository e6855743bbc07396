/*
 * Vibrates at the mite's tear-off event while the setting held in `_isOn` is on. Watching goes in
 * two stages: Watch listens for the mite's initialisation, and each one renews the tear-off
 * subscription, while Unwatch undoes both. Start reads the setting, and UpSettings reads it again
 * on each settings event.
 */
#include "game/actors/MiteVibration.h"

#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/PrefsHelper.h"

void MiteVibration::OnCreated() { Watch(); }

void MiteVibration::SetMite(Mite* mite) {
    // Must come before `_mite` changes: the tokens belong to the old mite.
    Unwatch();
    _mite = mite;
    Watch();
}

void MiteVibration::Watch() {
    if (Mite* mite = _mite.Get())
        _initializeToken = mite->OnInitialize.AddListener([this](Mite* m) { OnInitialize(m); });
}

void MiteVibration::Unwatch() {
    Mite* mite = _mite.Get();
    if (mite && _deTouchToken) mite->OnDeTouchEvent.RemoveListener(_deTouchToken);
    if (mite && _initializeToken) mite->OnInitialize.RemoveListener(_initializeToken);
    // Cleared even when the mite is gone, so an old token can't be used on the next mite.
    _deTouchToken = _initializeToken = 0;
}

void MiteVibration::OnInitialize(Mite* mite) {
    if (!mite) return;
    // A pooled mite is set up again at every reuse: one subscription however often.
    if (_deTouchToken) mite->OnDeTouchEvent.RemoveListener(_deTouchToken);
    _deTouchToken = mite->OnDeTouchEvent.AddListener([this](Mite* m) { DeTouch(m); });
}

void MiteVibration::DeTouch(Mite*) {
    if (_isOn) Vibrate(_vibrationForce);
}

void MiteVibration::Start() {
    _isOn = PrefsHelper::LoadDefault(PrefsType::Vibration, true);
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SettingsAudioChangeEvent>::Bind<&MiteVibration::UpSettings>(this));
}

void MiteVibration::UpSettings(const SettingsAudioChangeEvent&) {
    _isOn = PrefsHelper::LoadDefault(PrefsType::Vibration, true);
}

void MiteVibration::OnDestroy() {
    Unwatch();
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<SettingsAudioChangeEvent>::Bind<&MiteVibration::UpSettings>(this));
}
