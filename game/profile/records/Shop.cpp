/*
 * Turns the live shop into its saved record, so both lists are present even when the shop has
 * nothing in them.
 */
#include "game/profile/records/Shop.h"

#include "game/profile/Shop.h"

namespace Dto::Profile {

Shop Shop::Convert(const Core::Profile::Shop& shop) {
    Shop saved;
    saved.Purchases.emplace();
    // Each purchase must have its Static set, since the id comes from there.
    for (const auto& purchase : shop.Purchases)
        saved.Purchases->push_back({purchase->Static->Id(), purchase->Sale, purchase->Brought, purchase->Count,
                                    purchase->OfferShowed, purchase->AdsShower});
    saved.Offers.emplace();
    for (const auto& offer : shop.Offers) {
        const auto& pack = offer->Static->Pack();
        saved.Offers->push_back({pack ? std::optional(pack->Id()) : std::nullopt, offer->Count});
    }
    return saved;
}

}  // namespace Dto::Profile
