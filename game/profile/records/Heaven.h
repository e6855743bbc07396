/*
 * Defines the saved form of heaven: its level counters, its buildings and its butterflies.
 */
#pragma once

#include <string>
#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class Heaven;
}

namespace Dto::Profile {

struct HeavenBuilding {
    std::string Id;
    bool Equip = false;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Equip", Equip);
    }
};

// Convert fills this by position. Count and Level are both int and the two flags both bool, so
// reordering either pair would still compile but swap the saved values.
struct Butterfly {
    std::string Id;
    int Count = 0;
    int Level = 0;
    bool Seen = false;
    bool LevelUpNotSeen = false;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Level", Level);
        v("Seen", Seen);
        v("LevelUpNotSeen", LevelUpNotSeen);
    }
};

struct Heaven {
    int Level = 0;
    int CurrentExp = 0;
    int Circles = 0;
    SavedList<HeavenBuilding> Buildings;
    // The type is written in full because the member takes the same name, which would otherwise
    // change its meaning inside the struct.
    SavedList<Dto::Profile::Butterfly> Butterfly;

    static Heaven Convert(const Core::Profile::Heaven& heaven);

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("CurrentExp", CurrentExp);
        v("Circles", Circles);
        v("Buildings", Buildings);
        v("Butterfly", Butterfly);
    }
};

}  // namespace Dto::Profile
