/*
 * Gates the worm's pulses on a cached copy of the Vibration preference. Start loads it and
 * subscribes UpSettings, which reloads it on each settings event. Update feeds a timer that drag
 * pulses test and reset, while detach pulses ignore it.
 */
#include "game/core/vibration/WormVibration.h"

#include "engine/core/Time.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/PrefsHelper.h"

void WormVibration::Start() {
    _isOn = PrefsHelper::LoadDefault(PrefsType::Vibration, true);
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SettingsAudioChangeEvent>::Bind<&WormVibration::UpSettings>(this));
}

void WormVibration::Update() { _vibrationDelayTimer += engine::Time::DeltaTime(); }

void WormVibration::VibrateDetach(int milliseconds) {
    if (_isOn) Vibrate(milliseconds);
}

void WormVibration::VibrateDrag(int milliseconds) {
    // With a delay of 0.1 and frames of 0.04 seconds, calls at 0.04 and 0.08 after a pulse return
    // here and the one at 0.12 vibrates.
    if (!_isOn || _vibrationDelayTimer < _vibrationDelay) return;
    Vibrate(milliseconds);
    _vibrationDelayTimer = 0;
}

void WormVibration::UpSettings(const SettingsAudioChangeEvent&) {
    _isOn = PrefsHelper::LoadDefault(PrefsType::Vibration, true);
}

void WormVibration::OnDestroy() {
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<SettingsAudioChangeEvent>::Bind<&WormVibration::UpSettings>(this));
}
