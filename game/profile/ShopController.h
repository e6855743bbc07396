#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/StoreService.h"
#include "game/core/Controller.h"
#include "game/profile/PurchaseContainer.h"
#include "game/profile/data/ShopPack.h"

/// Sells shop packs (in-game currency after the unlocked discount, or real money through the
/// store) and grants them by kind, grants reward lists for the rest of the game, and formats
/// store prices. Lives for the run on its own object.
class ShopController : public Controller {
public:
    /// True for a real-money pack; else the wallet holds every discounted price.
    bool IsCanBuy(const ShopPack& pack) const;
    /// Pays and grants, or starts the store purchase of a real-money pack.
    void BuyShopPack(const std::shared_ptr<ShopPack>& pack);
    /// The store's completion: grants the pack of that product id and saves at once.
    void RealPurchase(const std::string& productId);
    /// Grants a bought pack: its purchase record, its extra contents, its kind's grant.
    void OnBuyShopPack(const std::shared_ptr<ShopPack>& pack);
    /// Grants each entry with an amount drawn in [Count, CountMax) and returns what it granted.
    std::vector<PurchaseContainer> ReceivePurchaseList(const std::vector<PurchaseContainer>& entries);
    /// The in-game price after the pack's unlocked discount.
    std::vector<CurrencyContainer> DiscountedPrice(const ShopPack& pack) const;

    std::string GetProductPriceString(const ShopPack& pack) const;
    std::string GetProductCurrencyCode(const ShopPack& pack) const;
    float GetProductPriceFloat(const ShopPack& pack) const;

    /// Raised after the no-ads pack is granted. Adding and removing are safe from any thread.
    static int AddOnBuyNoAds(std::function<void()> handler);
    static void RemoveOnBuyNoAds(int token);

    const std::shared_ptr<engine::StoreService>& Store() const { return _store; }

    /// The live controller, through the game master and its controller holder; null when any
    /// of them is missing.
    static ShopController* Find();

protected:
    void OnInitialize() override;
    void OnLateInitialize() override;

private:
    static void RaiseOnBuyNoAds();

    std::shared_ptr<engine::StoreService> _store;
};
