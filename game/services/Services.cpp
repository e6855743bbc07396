#include "game/services/Services.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"

namespace {

AdvertismentServiceAdapter* FindOrCreateAdvertisementService() {
    AdvertismentServiceAdapter* service = engine::FindObjectOfType<AdvertismentServiceAdapter>();
    if (!service) service = engine::GameObject::Create("AdvManager")->AddComponent<AdvertismentServiceAdapter>();
    // Kept across scene loads either way: the services hold it for the whole run.
    engine::DontDestroyOnLoad(&service->GetGameObject());
    return service;
}

}  // namespace

Services::Services()
    : _runtimeStorage(std::make_unique<RuntimeStorageService>()),
      _removeConfigAdapter(std::make_unique<RemoteConfigAdapter>()),
      _advertisementService(FindOrCreateAdvertisementService()),
      _audioAdsService(std::make_unique<AudioAdsServiceAdapter>()),
      _localPushNotificationsService(std::make_unique<LocalPushNotificationServiceAdapter>()) {
    // Events are dropped until the analytics check has passed, so it starts with the services
    // rather than at the first event.
    AnalyticsEventService::Instance();
}

IAdvertisementService* Services::AdvertisementService() const { return _advertisementService.Get(); }

void Services::GetRemoveConfig() {
    if (IAdvertisementService* ads = AdvertisementService()) ads->SetRemoveSettings();
}

void Services::Initialize() {
    if (IAdvertisementService* ads = AdvertisementService()) ads->Initialize();
}

void Services::LateInitialize() {
    engine::Log::Info("Late Initialize");
    if (IAdvertisementService* ads = AdvertisementService()) ads->LateInitialize();
}
