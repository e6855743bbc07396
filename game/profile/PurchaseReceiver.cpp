/*
 * Pays gold and gems from reward entries into the current player's wallet and hands back copies
 * that carry the amounts paid. Both public calls run the same loop and differ only in whether an
 * amount range is drawn from or its lower bound is used. Without a current player nothing is paid
 * and the list comes back empty.
 */
#include "game/profile/PurchaseReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/ProfilerController.h"

namespace {

std::vector<PurchaseContainer> Grant(const std::vector<PurchaseContainer>& entries, bool draw) {
    std::vector<PurchaseContainer> granted;
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return granted;
    for (const PurchaseContainer& entry : entries) {
        PurchaseContainer got = entry;
        // With Count 5 and CountMax 10 a draw gives 5 to 9; a CountMax of 0, or the fixed mode,
        // gives 5.
        got.Count = draw && entry.CountMax > entry.Count ? engine::Random::Range(entry.Count, entry.CountMax) : entry.Count;
        got.CountMax = got.Count;
        switch (entry.Type) {
            case PurchaseType::Gold: player->Wallet.Add(WalletCurrencyType::Gold, got.Count); break;
            case PurchaseType::Gem: player->Wallet.Add(WalletCurrencyType::Gem, got.Count); break;
            default:
                engine::Log::Warning("Reward kind " + std::to_string(static_cast<int>(entry.Type)) + " is not granted yet");
                // Skips the push below, so the returned list names only what reached the wallet.
                continue;
        }
        granted.push_back(std::move(got));
    }
    return granted;
}

}  // namespace

std::vector<PurchaseContainer> PurchaseReceiver::ReceivePurchaseList(const std::vector<PurchaseContainer>& entries) {
    return Grant(entries, true);
}

std::vector<PurchaseContainer> PurchaseReceiver::ReceiveFixed(const std::vector<PurchaseContainer>& entries) {
    return Grant(entries, false);
}
