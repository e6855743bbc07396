/*
 * Fills the static switches from the preferences, or writes first-run defaults when either entry
 * is missing.
 */
#include "game/services/publisher/Settings.h"

#include <chrono>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/services/LocalNotificationService.h"

namespace Ruskel {

namespace {
// The device culture's short date of today ("12/28/2026").
std::string ShortDateToday() {
    using namespace std::chrono;
    // Whole days since 1970, rounded down: 90000 local seconds give day 1, written as "1/2/1970"
    // without leading zeros.
    const sys_days today = floor<days>(sys_seconds{seconds{engine::LocalNotificationService::LocalNowSeconds()}});
    const year_month_day date{today};
    return std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day())) + "/" + std::to_string(static_cast<int>(date.year()));
}
}  // namespace

void Settings::Load() {
    using Prefs = engine::PreferenceStore;
    isLoad = true;
    // Both keys must exist: with just one stored, its value is overwritten by 1 and the run counts
    // as a first run.
    if (Prefs::HasKey(VibroKey) && Prefs::HasKey(SoundKey)) {
        VibrationIsActive = Prefs::GetInt(VibroKey) != 0;
        SoundIsActive = Prefs::GetInt(SoundKey) != 0;
        return;
    }
    VibrationIsActive = SoundIsActive = true;
    IsFirstRun = true;
    Prefs::SetInt(VibroKey, 1);
    Prefs::SetInt(SoundKey, 1);
    Prefs::SetString(StartGameStampKey, ShortDateToday());
    Prefs::Save();
}

}  // namespace Ruskel
