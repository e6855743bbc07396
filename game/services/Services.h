#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/core/storage/RuntimeStorageService.h"
#include "game/services/LocalPushNotificationServiceAdapter.h"
#include "game/services/RemoteConfigAdapter.h"
#include "game/services/ads/AudioAdsServiceAdapter.h"

class AdvertismentServiceAdapter;
class IAdvertisementService;

/// The one holder of the outside-service adapters, built once at start-up; building it starts
/// the remote fetch.
class Services {
public:
    /// Needs AnalyticsAppManager and ProviderManager to exist.
    Services();

    IStorageService& RuntimeStorage() { return *_runtimeStorage; }
    /// The ad service on the persistent object "AdvManager" (or the one a scene held); null
    /// only once that object was destroyed.
    IAdvertisementService* AdvertisementService() const;
    RemoteConfigAdapter& RemoveConfigAdapter() { return *_removeConfigAdapter; }
    AudioAdsServiceAdapter& AudioAdsService() { return *_audioAdsService; }
    ILocalPushNotificationService& LocalPushNotificationsService() { return *_localPushNotificationsService; }

    /// The ad service builds its pacing from the remote settings (after the controllers exist).
    void GetRemoveConfig();
    void Initialize();
    void LateInitialize();

    /// The app's pause and focus changes.
    void OnAppPause(bool paused) { _audioAdsService->OnAppPause(paused); }
    void OnFocusChange(bool focused) { _audioAdsService->OnFocusChange(focused); }

private:
    std::unique_ptr<RuntimeStorageService> _runtimeStorage;
    std::unique_ptr<RemoteConfigAdapter> _removeConfigAdapter;
    engine::Ref<AdvertismentServiceAdapter> _advertisementService;
    std::unique_ptr<AudioAdsServiceAdapter> _audioAdsService;
    std::unique_ptr<ILocalPushNotificationService> _localPushNotificationsService;
};
