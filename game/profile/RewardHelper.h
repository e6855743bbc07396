#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/profile/PurchaseContainer.h"
#include "game/profile/data/ButterflyType.h"

namespace Core::Profile {
class Player;
}

/// Grants reward entries to the current player. GetReward grants the entries' fixed counts
/// and shows them in the reward window; Grant is the one grant per entry kind that the shop
/// controller's reward lists use too.
class RewardHelper {
public:
    /// Grants every entry's Count, then shows the reward window (even with nothing granted).
    /// A random rarity is drawn anew each time; the caller's entries are never changed.
    static void GetReward(const std::vector<PurchaseContainer>& rewards);
    /// The grant of GetReward without the window: returns the entries that show what it granted.
    static std::vector<PurchaseContainer> GrantAll(const std::vector<PurchaseContainer>& rewards);

    /// Grants `amount` of one kind and gives the entry that shows it; none for the kinds that
    /// grant nothing here (no ads, fruit skins, chests) and for a butterfly that does not exist.
    /// A rarity or random butterfly kind grants one butterfly, a named one is added with
    /// `amount` (Heaven::AddButterfly); the entry shows `amount` either way.
    static std::optional<PurchaseContainer> Grant(Core::Profile::Player& player, PurchaseType type, int amount,
                                                  const std::string& name = {});
    /// The rarity of a butterfly-rarity kind.
    static std::optional<ButterflyType> RarityOf(PurchaseType type);
    static PurchaseType KindOf(ButterflyType rarity);
};
