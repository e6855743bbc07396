#pragma once

#include <string>

#include "game/profile/PurchaseType.h"

/// One reward entry: a kind, an amount or amount range, and for named items their id.
struct PurchaseContainer {
    /// The id of the named item (a butterfly for ButterFly).
    std::string Name;
    int Count = 0;
    int CountMax = 0;
    PurchaseType Type = PurchaseType::Gold;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Count", Count);
        v("CountMax", CountMax);
        v("Type", Type);
    }
};
