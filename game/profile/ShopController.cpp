/*
 * Takes a pack from price to grant. An in-game price is checked against the wallet and charged,
 * then OnBuyShopPack hands out the goods; a real-money pack goes to the store, whose callback
 * leads through RealPurchase to the same grant. The affordability check and the charge both use
 * DiscountedPrice, so they agree on the amount. Listeners for the no-ads purchase sit in one
 * process-wide list behind a mutex, apart from any controller instance.
 */
#include "game/profile/ShopController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Controllers.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/RewardHelper.h"
#include "game/profile/data/ProviderManager.h"

namespace {

// Lock guards both List and Next. Tokens count up from 1 and are not handed out again after a
// removal, so an old token cannot remove a newer handler.
struct NoAdsHandlers {
    std::mutex Lock;
    std::vector<std::pair<int, std::function<void()>>> List;
    int Next = 1;
};

// The static local is built on first use, and the language makes that construction thread-safe, so
// callers need no set-up step.
NoAdsHandlers& NoAds() {
    static NoAdsHandlers handlers;
    return handlers;
}

/// "0.##": at most two decimals, trailing zeros dropped.
std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string formatted = text;
    // The decimal point stops the erase, so zeros of the whole part survive: "2.50" becomes "2.5",
    // while "10.00" becomes "10." and then loses the point as well.
    formatted.erase(formatted.find_last_not_of('0') + 1);
    if (formatted.back() == '.') formatted.pop_back();
    return formatted;
}

ShopData& ShopTables() { return Manager<ProviderManager>::Instance()->Data().ShopData(); }
}  // namespace

void ShopController::OnInitialize() {
    // The purchase callback captures this, so the controller has to outlive any purchase the store
    // may still report.
    _store = engine::StoreService::Create(
        [this](const std::string& productId) { RealPurchase(productId); },
        [](const std::string& productId, engine::StoreService::Outcome outcome) {
            engine::Log::Info("Purchase " + productId + " " + engine::StoreService::OutcomeName(outcome));
        });
}

// Needs the store made in OnInitialize, so that hook must have run first.
void ShopController::OnLateInitialize() { _store->Initialize(); }

std::vector<CurrencyContainer> ShopController::DiscountedPrice(const ShopPack& pack) const {
    const Core::Profile::Player* player = ProfilerController::Current();
    const auto purchase = player ? player->Shop.GetPurchase(pack.Id()) : nullptr;
    // With no player or no record of the pack the sale is 0 and the full price applies.
    const float sale = purchase ? purchase->Sale : 0.0f;
    std::vector<CurrencyContainer> prices;
    for (const CurrencyContainer& price : pack.LocalPrice()) {
        // The cast drops the fraction of the discount, so rounding goes against the buyer: a price
        // of 99 with a sale of 0.25 gives 24.75, cut to 24, and costs 75. A sale above 1 would
        // turn the price negative, hence the floor of 0 below.
        const int discount = static_cast<int>(sale * static_cast<float>(price.Amount));
        prices.push_back({price.Type, std::max(0, price.Amount - discount)});
    }
    return prices;
}

bool ShopController::IsCanBuy(const ShopPack& pack) const {
    if (pack.RealPurchase()) return true;
    const auto prices = DiscountedPrice(pack);
    // Unlike DiscountedPrice, this needs a current profile.
    return ProfilerController::Current()->Wallet.Has(&prices);
}

void ShopController::BuyShopPack(const std::shared_ptr<ShopPack>& pack) {
    if (!pack) {
        engine::Log::Error("Pack is null");
        return;
    }
    if (pack->RealPurchase()) {
        // Nothing is granted on this path; the contents come when the store calls RealPurchase.
        _store->Buy(pack->StoreId());
        return;
    }
    const auto prices = DiscountedPrice(*pack);
    Core::Profile::Wallet& wallet = ProfilerController::Current()->Wallet;
    // The whole list is checked before any of it is removed, and the same computed list serves
    // both calls, so the amount charged is the amount checked.
    if (!wallet.Has(&prices)) {
        engine::Log::Info("Not enough currency to buy shop pack " + Utils::ToJson(prices));
        return;
    }
    wallet.Remove(&prices);
    OnBuyShopPack(pack);
}

void ShopController::RealPurchase(const std::string& productId) {
    engine::Log::Info("RealPurchase " + productId);
    // The store knows only its product id, so the pack is looked up again here. An unknown id is
    // logged and grants nothing.
    const auto pack = ShopTables().GetPackByRealId<ShopPack>(productId);
    if (!pack) {
        engine::Log::Error("Shop pack no exist! " + productId);
        return;
    }
    // Analytics are optional. The value is the pack's own listed price, which goes with the fixed
    // USD, not the localized price the store may show.
    if (IAnalyticsEvents* analytics = Provided<IAnalyticsEvents>::Instance()) {
        const std::vector<engine::AnalyticsParameter> revenue = {{"value", static_cast<double>(pack->RealPrice())},
                                                                 {"currency", "USD"}};
        for (const char* event : {"total_revenue", "total_revenue_2"}) analytics->SendDirect(event, revenue);
    }
    ProfilerController* profiles = ProfilerController::Find();
    // Real money must never be granted only in memory: save through a closed gate too.
    const bool suspended = profiles && profiles->IsSaveDisabled();
    // The gate opens before the grant, so saves requested inside OnBuyShopPack meet an open gate
    // too. It is closed afterwards only if it was closed on entry.
    if (suspended) profiles->DisableSave(false);
    OnBuyShopPack(pack);
    if (profiles) profiles->Save();
    if (suspended) profiles->DisableSave(true);
}

void ShopController::OnBuyShopPack(const std::shared_ptr<ShopPack>& pack) {
    Core::Profile::Player& player = *ProfilerController::Current();
    // The record is updated before any goods are handed out; a first purchase goes through the
    // shop, which makes the record.
    if (const auto purchase = player.Shop.GetPurchase(pack->Id())) purchase->Buy();
    else player.Shop.Buy(pack);

    // The extra contents come first and start the list for the reward window; the branches below
    // append to it.
    std::vector<PurchaseContainer> granted = ReceivePurchaseList(pack->Contain());
    switch (pack->Type()) {
        case ShopPackType::Currency:
            // In each branch the cast checks that the object's class matches its type tag. On a
            // mismatch the kind's own grant is skipped, but the record and extra contents stay.
            if (const auto* currency = dynamic_cast<const ShopPackCurrency*>(pack.get())) {
                player.Wallet.Add(currency->CurrencyType(), pack->Count());
                const PurchaseType kind =
                    currency->CurrencyType() == WalletCurrencyType::Gem ? PurchaseType::Gem : PurchaseType::Gold;
                granted.push_back({"", pack->Count(), 0, kind});
            }
            break;
        case ShopPackType::NoAds:
            if (dynamic_cast<const ShopPackNoAds*>(pack.get())) {
                // The preference is written before the handlers run, so a handler that reads it
                // finds the new value.
                PrefsHelper::Save(PrefsType::NoAds, true);
                if (IAdvertisementService* ads = Provided<IAdvertisementService>::Instance()) ads->EnableAds(false);
                granted.push_back({pack->Id(), 0, 0, PurchaseType::NoAds});
                engine::Log::Error("Add " + pack->Id());
                RaiseOnBuyNoAds();
            }
            break;
        case ShopPackType::FruitSkins:
            // Skins add no entry to the granted list, so a skin pack without extra contents opens
            // no reward window.
            if (const auto* skins = dynamic_cast<const ShopPackFruitSkin*>(pack.get())) {
                player.FruitProgress.AddSkins(skins->Skins());
                player.FruitProgress.SetSkin(skins->Skins());
            } else {
                engine::Log::Error("Wrong fruit skin data type");
            }
            break;
        case ShopPackType::ExpHeaven:
        case ShopPackType::ExpHell:
            if (const auto* exp = dynamic_cast<const ShopPackExp*>(pack.get())) {
                const bool heaven = pack->Type() == ShopPackType::ExpHeaven;
                if (heaven) player.Heaven.AddExp(pack->Count());
                else player.Hell.AddExp(pack->Count());
                granted.push_back({"", pack->Count(), 0, heaven ? PurchaseType::ExpHeaven : PurchaseType::ExpHell});
                // The butterfly goes to Heaven for both kinds of pack, and is listed only when
                // AddButterflyByType returns one.
                if (exp->Butterfly())
                    if (const auto butterfly = player.Heaven.AddButterflyByType(exp->Butterfly()->Type))
                        granted.push_back({butterfly->Id(), 1, 0, PurchaseType::ButterFly});
            }
            break;
        case ShopPackType::Chest:
            if (const auto* chest = dynamic_cast<const ShopPackChest*>(pack.get())) {
                std::vector<std::shared_ptr<HeavenButterfly>> candidates;
                for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly()) {
                    const auto& groups = chest->ButterflyGroup();
                    if (butterfly && std::find(groups.begin(), groups.end(), butterfly->Group()) != groups.end())
                        candidates.push_back(butterfly);
                }
                // The upper bound is exclusive: a minimum of 2 and a maximum of 5 give 2, 3 or 4
                // butterflies.
                const int count = engine::Random::Range(chest->ButterflyMin(), chest->ButterflyMax());
                // Candidates are not taken out after a draw, so the same butterfly can come up
                // again, with its own entry each time. With no candidate the chest adds none.
                for (int i = 0; i < count && !candidates.empty(); ++i) {
                    const auto& butterfly = Utils::RandomElement(candidates);
                    granted.push_back({butterfly->Id(), 1, 0, PurchaseType::ButterFly});
                    player.Heaven.AddButterfly(butterfly, 1);
                }
            }
            break;
    }
    // Published after the grant, so subscribers see the updated player, and also for packs that
    // leave nothing to show.
    if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(ShopBuyShopPackEvent{pack});
    if (!granted.empty()) ProfileWindows::Show(ProfileWindow::Reward, granted);
}

std::vector<PurchaseContainer> ShopController::ReceivePurchaseList(const std::vector<PurchaseContainer>& entries) {
    std::vector<PurchaseContainer> granted;
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return granted;
    for (const PurchaseContainer& entry : entries) {
        // A maximum at or below the minimum grants the minimum.
        const int amount = engine::Random::Range(entry.Count, entry.CountMax);
        // An entry for which Grant returns nothing is left out, so the result can be shorter than
        // the input.
        if (auto shown = RewardHelper::Grant(*player, entry.Type, amount, entry.Name))
            granted.push_back(std::move(*shown));
    }
    return granted;
}

std::string ShopController::GetProductPriceString(const ShopPack& pack) const {
    // Without a store or a known product the pack's listed price is used, as in "4.99 $". The two
    // getters below fall back on the same condition, so price and currency come from the same
    // source.
    if (const auto* product = _store ? _store->GetProduct(pack.StoreId()) : nullptr)
        return TwoDecimals(product->Price) + " <color=#f5d692>" + product->CurrencyCode + "</color>";
    return TwoDecimals(pack.RealPrice()) + " $";
}

std::string ShopController::GetProductCurrencyCode(const ShopPack& pack) const {
    if (const auto* product = _store ? _store->GetProduct(pack.StoreId()) : nullptr)
        return "<color=#f5d692>" + product->CurrencyCode + "</color>";
    return "$";
}

float ShopController::GetProductPriceFloat(const ShopPack& pack) const {
    if (const auto* product = _store ? _store->GetProduct(pack.StoreId()) : nullptr)
        return static_cast<float>(product->Price);
    return pack.RealPrice();
}

int ShopController::AddOnBuyNoAds(std::function<void()> handler) {
    NoAdsHandlers& handlers = NoAds();
    std::lock_guard lock(handlers.Lock);
    handlers.List.emplace_back(handlers.Next, std::move(handler));
    return handlers.Next++;
}

void ShopController::RemoveOnBuyNoAds(int token) {
    NoAdsHandlers& handlers = NoAds();
    std::lock_guard lock(handlers.Lock);
    std::erase_if(handlers.List, [&](const auto& entry) { return entry.first == token; });
}

void ShopController::RaiseOnBuyNoAds() {
    NoAdsHandlers& handlers = NoAds();
    // Handlers run from a copy with the lock released, so they may add or remove handlers without
    // deadlocking. One added during the raise is first called by the next raise.
    std::vector<std::pair<int, std::function<void()>>> snapshot;
    {
        std::lock_guard lock(handlers.Lock);
        snapshot = handlers.List;
    }
    // A handler may remove another one (its owner going away): that one is not called.
    const auto isListed = [&handlers](int token) {
        std::lock_guard lock(handlers.Lock);
        return std::any_of(handlers.List.begin(), handlers.List.end(),
                           [token](const auto& entry) { return entry.first == token; });
    };
    for (const auto& [token, handler] : snapshot)
        if (isListed(token)) handler();
}

ShopController* ShopController::Find() {
    if (!Provided<IGameRoot>::IsExist()) return nullptr;
    const Controllers* controllers = Provided<IGameRoot>::Instance()->Controllers();
    // The cast also gives null when the holder has a controller of another class.
    return controllers ? dynamic_cast<ShopController*>(controllers->ShopController()) : nullptr;
}
