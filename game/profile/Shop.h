#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/profile/data/ShopData.h"

namespace Dto::Profile {
struct Shop;
struct Purchase;
struct Offer;
}  // namespace Dto::Profile

namespace Core::Profile {

/// What the player did with one pack: bought, how often, the unlocked discount, videos watched.
class Purchase {
public:
    explicit Purchase(std::shared_ptr<ShopPack> pack) : Static(std::move(pack)) {}
    Purchase(const Dto::Profile::Purchase& saved, std::shared_ptr<ShopPack> pack);

    std::shared_ptr<ShopPack> Static;
    float Sale = 0;
    bool Brought = false;
    int Count = 0;
    bool OfferShowed = false;
    int AdsShower = 0;

    void Buy();
    void SetOfferShowed();
    void SetSale(float sale);
    void SetAds(int count);
    void Save();
};

/// How many steps of one offer were shown.
class Offer {
public:
    explicit Offer(std::shared_ptr<ShopOffer> offer) : Static(std::move(offer)) {}
    Offer(const Dto::Profile::Offer& saved, std::shared_ptr<ShopOffer> offer);

    std::shared_ptr<ShopOffer> Static;
    /// The next step to check is at this index.
    int Count = 0;

    /// An offer without steps is always completed.
    bool IsCompleted() const;
    void AddCount(int count) { Count += count; }
    void SetCount(int count) { Count = count; }
    void Save();
};

/// The shop part of the profile: purchase records by pack and offer records by offer.
class Shop {
public:
    Shop() = default;
    explicit Shop(const Dto::Profile::Shop* saved);

    std::vector<std::shared_ptr<Purchase>> Purchases;
    std::vector<std::shared_ptr<Offer>> Offers;

    /// Gives bought fruit-skin packs their skins again and adds records for new offers.
    void Initialize();
    /// The offers due now, in list order; none on the China build.
    std::vector<std::shared_ptr<Offer>> GetAvailableOffers() const;
    /// The offer's next step is met.
    bool CheckShopPackRequirement(const Offer& offer) const;
    /// The pack's first stage requirement is met.
    bool CheckShopPackRequirement(const ShopPack& pack) const;
    /// The pack's record, made (and saved) when missing; null for a pack the data does not list.
    std::shared_ptr<Purchase> AddPurchase(std::string_view packId);
    /// Marks the pack bought once more and saves.
    std::shared_ptr<Purchase> Buy(const std::shared_ptr<ShopPack>& pack);
    std::shared_ptr<Purchase> GetPurchase(std::string_view packId) const;
    bool HasBrought(std::string_view packId) const;
    void SetSale(std::string_view packId, float sale);
    void SetAds(std::string_view packId, int count);
    void Save();

private:
    /// The number of the last completed usual stage; 0 when none.
    static int ProgressMeasure();
};

}  // namespace Core::Profile
