/*
 * Creates the audio-logo ad unit and offers a show after a delay. CreateAd builds the unit and
 * attaches logging listeners, but does not call Show; that is left to the show methods.
 */
#include "game/services/ads/AudioAdsServiceAdapter.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

engine::Routine WaitAndShow(float seconds, AudioAdsServiceAdapter* adapter) {
    // The unit is looked up after the wait, so one created meanwhile is still shown, and with none
    // nothing happens.
    co_await engine::WaitForSeconds(seconds);
    // Services owns the adapter for the whole run, so it outlives the routine.
    adapter->ShowAds();
}

}  // namespace

void AudioAdsServiceAdapter::ShowAdsDelayed(engine::Behaviour& host) {
    host.StartRoutine(WaitAndShow(static_cast<float>(Delay), this));
}

void AudioAdsServiceAdapter::CreateAd() {
    _adUnit = engine::AudioAdService::CreateAudioLogoAd(engine::AudioAdCorner::BottomRight, 5, 200, 64);
    _adUnit->OnAvailabilityChanged.AddListener([](bool available) {
        engine::Log::Debug(std::string("AudioAds OnAdAvailabilityChange ") + (available ? "True" : "False"));
    });
    _adUnit->OnShown.AddListener([] { engine::Log::Debug("AudioAds OnAdShown"); });
    _adUnit->OnClosed.AddListener([] { engine::Log::Debug("AudioAds OnAdClosed"); });
    _adUnit->OnClicked.AddListener([] { engine::Log::Debug("AudioAds OnAdClicked"); });
}
