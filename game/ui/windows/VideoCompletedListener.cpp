/*
 * Pairs a service with the token of the handler added to it, so that the handler is removed from
 * the service it was added to.
 */
#include "game/ui/windows/VideoCompletedListener.h"

#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/services/Services.h"

void VideoCompletedListener::Listen(Handler handler) {
    // Comes first, so the old handler goes even when no service is found below.
    Remove();
    if (!Provided<IGameRoot>::IsExist()) return;
    IAdvertisementService* service = Provided<IGameRoot>::Instance()->Services().AdvertisementService();
    if (!service) return;
    _service = service;
    _token = service->OnVideoCompleted().AddListener(std::move(handler));
}

void VideoCompletedListener::Remove() {
    if (IAdvertisementService* service = _service.Get())
        if (_token != 0) service->OnVideoCompleted().RemoveListener(_token);
    // Token 0 means not listening, which makes a second Remove harmless.
    _service = nullptr;
    _token = 0;
}
