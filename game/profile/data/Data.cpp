/*
 * Passes start-up on to the tables: settings first, stages in a separate call.
 */
#include "game/profile/data/Data.h"

namespace Data {

void Data::Init() {
    SettingsData().Init();
    HellData().Init();
    HeavenData().Init();
}

void Data::GetRemoveConfig() { StageData().GetRemoveConfig(SettingsData().RemoveSettings()); }

}  // namespace Data
