/*
 * Keeps a balance per currency and routes both adding and removing through Change, which stores,
 * announces and saves. The overloads for a single item or a list treat null as nothing to do and
 * pass each entry to the basic operation, so a list publishes and saves once per entry that takes
 * effect.
 */
#include "game/profile/Wallet.h"

#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/records/Wallet.h"

namespace Core::Profile {

Wallet::Wallet() : Wallet(nullptr) { Currency[WalletCurrencyType::Gem] = 25; }

Wallet::Wallet(const Dto::Profile::Wallet* record) {
    Currency = {{WalletCurrencyType::Gold, 0}, {WalletCurrencyType::Gem, 0}};
    if (!record) return;
    // Overwrites the zeros set above, so a currency the record lacks stays at 0.
    for (const auto& [type, amount] : record->Currency) Currency[type] = amount;
}

long long Wallet::Get(WalletCurrencyType type) const {
    const auto found = Currency.find(type);
    return found == Currency.end() ? 0 : found->second;
}

bool Wallet::Has(const CurrencyContainer* price) const {
    return !price || price->Amount == 0 || Has(price->Type, price->Amount);
}

bool Wallet::Has(const std::vector<CurrencyContainer>* prices) const {
    if (!prices) return true;
    for (const CurrencyContainer& price : *prices)
        if (!Has(price.Type, price.Amount)) return false;
    return true;
}

void Wallet::Add(WalletCurrencyType type, long long amount) {
    if (amount <= 0) return;
    Change(type, amount, Get(type) + amount);
}

void Wallet::Remove(WalletCurrencyType type, long long amount) { Change(type, amount, Get(type) - amount); }

// With 30 gold, removing 50 arrives as requested 50 and balance -20; 0 is stored and the event
// carries 30, 50 and 0. Storing comes before publishing, so a listener that reads the wallet sees
// the new balance.
void Wallet::Change(WalletCurrencyType type, long long requested, long long balance) {
    const long long was = Get(type);
    Currency[type] = balance > 0 ? balance : 0;
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Publish(CurrencyChangeEvent(type, was, requested, Get(type)));
    Save();
}

void Wallet::Add(const CurrencyContainer* item) {
    if (item) Add(item->Type, item->Amount);
}

void Wallet::Add(const std::vector<CurrencyContainer>* items) {
    if (!items) return;
    for (const CurrencyContainer& item : *items) Add(item.Type, item.Amount);
}

void Wallet::Remove(const CurrencyContainer* item) {
    if (item) Remove(item->Type, item->Amount);
}

void Wallet::Remove(const std::vector<CurrencyContainer>* items) {
    if (!items) return;
    for (const CurrencyContainer& item : *items) Remove(item.Type, item.Amount);
}

void Wallet::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile
