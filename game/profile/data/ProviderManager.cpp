/*
 * Hands out the static tables or, while their asset is missing, one default-made set created and
 * logged once.
 */
#include "game/profile/data/ProviderManager.h"

#include "engine/core/Log.h"

Data::Data& ProviderManager::Data() {
    if (const auto& data = _data.Get()) return *data;
    if (!_fallback) {
        engine::Log::Error("[Critical] ProviderManager: the static data '" + _data.Path() + "' is missing");
        _fallback = std::make_shared<::Data::Data>();
    }
    return *_fallback;
}
