/*
 * Declares the saved form of the shop: one list of purchases and one of offers. Convert builds it
 * from the live shop, and each record's Fields hands its members to a visitor by name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/profile/records/SavedList.h"

namespace Core::Profile {
class Shop;
}

namespace Dto::Profile {

struct Purchase {
    std::string Id;
    float Sale = 0;
    bool Brought = false;
    int Count = 0;
    bool OfferShowed = false;
    int AdsShower = 0;

    template <class V>
    void Fields(V& v) {
        // These names are the document's keys, so renaming one leaves the value saved under the
        // old name unread.
        v("Id", Id);
        v("Sale", Sale);
        v("Brought", Brought);
        v("Count", Count);
        v("OfferShowed", OfferShowed);
        v("AdsShower", AdsShower);
    }
};

struct Offer {
    /// Null when the offer has no pack.
    std::optional<std::string> Id;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Count", Count);
    }
};

struct Shop {
    SavedList<Purchase> Purchases;
    SavedList<Offer> Offers;

    static Shop Convert(const Core::Profile::Shop& shop);

    template <class V>
    void Fields(V& v) {
        v("Purchases", Purchases);
        v("Offers", Offers);
    }
};

}  // namespace Dto::Profile
