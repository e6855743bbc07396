/*
 * Defines the saved form of hell: its level counters and its buildings.
 */
#pragma once

#include <string>
#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class Hell;
}

namespace Dto::Profile {

// Convert fills this by position. BuildEndTime and LastCheckTime share a type, as do BuildType and
// Level, so a changed order could mix them up without a compile error.
struct HellBuilding {
    int BuildType = 0;
    bool IsBuild = false;
    long long BuildEndTime = 0;
    long long LastCheckTime = 0;
    int Level = 0;
    /// The building asset's id; reading rebinds by it.
    std::string Id;

    template <class V>
    void Fields(V& v) {
        v("BuildType", BuildType);
        v("IsBuild", IsBuild);
        v("BuildEndTime", BuildEndTime);
        v("LastCheckTime", LastCheckTime);
        v("Level", Level);
        v("Id", Id);
    }
};

// Level here is that of hell as a whole; each building entry carries its own.
struct Hell {
    int Level = 0;
    int CurrentExp = 0;
    int Circles = 0;
    SavedList<HellBuilding> Buildings;

    static Hell Convert(const Core::Profile::Hell& hell);

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("CurrentExp", CurrentExp);
        v("Circles", Circles);
        v("Buildings", Buildings);
    }
};

}  // namespace Dto::Profile
