#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/services/AudioAdService.h"

/// The connection to the audio advertising service. Owned by Services for the whole run, so
/// a scene load never takes it away; the app's pause and focus reach it through Services.
/// Each place shows its ad only when its flag is set and an ad unit exists.
class AudioAdsServiceAdapter {
public:
    /// Game seconds that the delayed show waits.
    int Delay = 0;
    bool ShowInHell = false;
    bool ShowInHeaven = false;
    bool ShowInDaily = false;

    void ShowHell() { ShowIf(ShowInHell); }
    void ShowHeaven() { ShowIf(ShowInHeaven); }
    void ShowDaily() { ShowIf(ShowInDaily); }
    /// Shows when an ad unit exists, whatever the flags.
    void ShowAds() { ShowIf(true); }
    /// Waits `Delay` game seconds on `host`, then shows.
    void ShowAdsDelayed(engine::Behaviour& host);
    /// Creates the audio-logo ad unit at the bottom-right corner.
    void CreateAd();
    bool HasAdUnit() const { return _adUnit != nullptr; }

    void Initialize() {}
    void LateInitialize() {}
    void OnInitialized() {}
    void SetRemoteSettings() {}

    void OnAppPause(bool paused) { engine::AudioAdService::OnPause(paused); }
    void OnFocusChange(bool focused) { engine::AudioAdService::OnPause(!focused); }

private:
    void ShowIf(bool flag) {
        if (flag && _adUnit) _adUnit->Show();
    }

    std::unique_ptr<engine::AudioAdUnit> _adUnit;
};
