/*
 * Loads the saved impression totals at start, or writes zeros on the first run.
 */
#include "game/services/publisher/ImpressionAchivements.h"

#include "engine/platform/PreferenceStore.h"

namespace Ruskel {

void ImpressionAchivements::Start() {
    using Prefs = engine::PreferenceStore;
    // This one key stands for all three: they are first written together, so its presence implies
    // the others.
    if (Prefs::HasKey("userImpressions")) {
        userImpressions = Prefs::GetInt("userImpressions");
        userAdRevenue = Prefs::GetFloat("userAdRevenue");
        userEcpm = Prefs::GetFloat("userEcpm");
    } else {
        Prefs::SetInt("userImpressions", 0);
        Prefs::SetFloat("userAdRevenue", 0);
        Prefs::SetFloat("userEcpm", 0);
    }
    Prefs::Save();
}

}  // namespace Ruskel
