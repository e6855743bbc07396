/*
 * Turns reward entries into changes to the player's wallet, heaven and hell, and gives back
 * entries fit for display. GetReward hands the result of GrantAll to the reward window, while
 * GrantAll passes the entries one by one to Grant after replacing a random rarity with a drawn
 * one. A granted butterfly is reported by its own id under the ButterFly kind, whatever kind was
 * asked for.
 */
#include "game/profile/RewardHelper.h"

#include "engine/core/Random.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"

// ButterflyRandom and ButterFly have no rarity of their own and give nothing here; Grant handles
// them in separate cases before it asks.
std::optional<ButterflyType> RewardHelper::RarityOf(PurchaseType type) {
    switch (type) {
        case PurchaseType::ButterflyCute: return ButterflyType::Cute;
        case PurchaseType::ButterflyRare: return ButterflyType::Rare;
        case PurchaseType::ButterflyAwesome: return ButterflyType::Awesome;
        case PurchaseType::ButterflyEpic: return ButterflyType::Epic;
        case PurchaseType::ButterflyMythic: return ButterflyType::Mythic;
        default: return std::nullopt;
    }
}

PurchaseType RewardHelper::KindOf(ButterflyType rarity) {
    switch (rarity) {
        case ButterflyType::Cute: return PurchaseType::ButterflyCute;
        case ButterflyType::Awesome: return PurchaseType::ButterflyAwesome;
        case ButterflyType::Rare: return PurchaseType::ButterflyRare;
        case ButterflyType::Epic: return PurchaseType::ButterflyEpic;
        case ButterflyType::Mythic: return PurchaseType::ButterflyMythic;
    }
    // Reached only by a value outside the listed rarities, which a cast from an integer could
    // produce.
    return PurchaseType::ButterflyCute;
}

std::optional<PurchaseContainer> RewardHelper::Grant(Core::Profile::Player& player, PurchaseType type, int amount,
                                                     const std::string& name) {
    // Set by the butterfly cases only; the currency and experience cases return before it is
    // looked at.
    std::shared_ptr<HeavenButterfly> butterfly;
    switch (type) {
        case PurchaseType::Gold:
            player.Wallet.Add(WalletCurrencyType::Gold, amount);
            return PurchaseContainer{"", amount, 0, type};
        case PurchaseType::Gem:
            player.Wallet.Add(WalletCurrencyType::Gem, amount);
            return PurchaseContainer{"", amount, 0, type};
        case PurchaseType::ExpHeaven: player.Heaven.AddExp(amount); return PurchaseContainer{"", amount, 0, type};
        case PurchaseType::ExpHell: player.Hell.AddExp(amount); return PurchaseContainer{"", amount, 0, type};
        case PurchaseType::ButterflyRandom: butterfly = player.Heaven.AddButterflyRandom(); break;
        case PurchaseType::ButterFly:
            butterfly = Manager<ProviderManager>::Instance()->Data().HeavenData().GetButterfly(name);
            player.Heaven.AddButterfly(butterfly, amount);
            break;
        default:
            // Kinds without a rarity, such as NoAds or Chest, leave the pointer null and so end as
            // no entry.
            if (const auto rarity = RarityOf(type)) butterfly = player.Heaven.AddButterflyByType(*rarity);
            break;
    }
    if (!butterfly) return std::nullopt;
    // A ButterflyRare request for 1 comes back as ButterFly with the id of the butterfly that was
    // added and Count 1, so a window can show that very one.
    return PurchaseContainer{butterfly->Id(), amount, 0, PurchaseType::ButterFly};
}

void RewardHelper::GetReward(const std::vector<PurchaseContainer>& rewards) {
    ProfileWindows::Show(ProfileWindow::Reward, GrantAll(rewards));
}

// Uses each entry's Count as it stands and does not read CountMax. Without a current player the
// result is empty.
std::vector<PurchaseContainer> RewardHelper::GrantAll(const std::vector<PurchaseContainer>& rewards) {
    Core::Profile::Player* player = ProfilerController::Current();
    std::vector<PurchaseContainer> granted;
    for (const PurchaseContainer& reward : rewards) {
        if (!player) break;
        // A local kind, because a random one is replaced by a drawn rarity before Grant sees it;
        // Grant's own ButterflyRandom case is therefore not reached from this loop.
        PurchaseType type = reward.Type;
        // Drawn into a copy: the caller's list (often a shared static table) keeps its entry.
        if (type == PurchaseType::ButterflyRandom)
            type = KindOf(static_cast<ButterflyType>(engine::Random::Range(0, 5)));
        if (type == PurchaseType::ButterFly) continue;  // named butterflies are the shop's grant
        // Entries that Grant turns down are dropped, so the result can be shorter than the input
        // and must not be matched to it by index.
        if (auto entry = Grant(*player, type, reward.Count, reward.Name)) granted.push_back(std::move(*entry));
    }
    return granted;
}
