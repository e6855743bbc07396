#pragma once

#include <vector>

#include "game/profile/PurchaseContainer.h"

/// Grants reward lists to the current player and returns what was granted, as new entries.
/// Gold and gems are credited to the wallet; the other kinds join as their records do.
class PurchaseReceiver {
public:
    /// Each amount is drawn with Count <= amount < CountMax (Count when CountMax is not above).
    static std::vector<PurchaseContainer> ReceivePurchaseList(const std::vector<PurchaseContainer>& entries);
    /// The entries' fixed counts.
    static std::vector<PurchaseContainer> ReceiveFixed(const std::vector<PurchaseContainer>& entries);
};
