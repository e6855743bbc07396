#pragma once

#include "game/profile/WalletCurrencyType.h"

/// A price or amount of one currency.
struct CurrencyContainer {
    WalletCurrencyType Type = WalletCurrencyType::Gold;
    int Amount = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Amount", Amount);
    }
};
