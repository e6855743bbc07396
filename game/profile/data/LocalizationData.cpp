/*
 * On load, drops null entries and keeps the first asset of each language, logging every later one
 * as an error.
 */
#include "game/profile/data/LocalizationData.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

void LocalizationData::OnLoaded() {
    std::set<SystemLanguage> seen;
    std::erase_if(Values, [&](const std::shared_ptr<LocalizationLanguage>& language) {
        if (!language) return true;
        // The insert succeeds only for a language not seen before.
        if (seen.insert(language->Language()).second) return false;
        engine::Log::Error("A second asset of " + ToString(language->Language()) + " is ignored: " + language->Name());
        return true;
    });
}
