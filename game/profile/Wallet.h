#pragma once

#include <map>
#include <vector>

#include "game/profile/CurrencyContainer.h"
#include "game/profile/WalletCurrencyType.h"

namespace Dto::Profile {
struct Wallet;
}

namespace Core::Profile {

/// The player's gold and gems. Balances never go below 0; every change is announced with a
/// CurrencyChangeEvent and saves the profile. Callers check with Has before they pay.
class Wallet {
public:
    /// A new player's wallet: no gold, 25 gems.
    Wallet();
    /// Every currency at 0, then the saved balances; a missing record leaves all at 0.
    explicit Wallet(const Dto::Profile::Wallet* record);

    /// One entry per currency, in currency order.
    std::map<WalletCurrencyType, long long> Currency;

    long long Get(WalletCurrencyType type) const;
    bool Has(WalletCurrencyType type, long long amount) const { return Get(type) >= amount; }
    /// True for no price or a price of 0.
    bool Has(const CurrencyContainer* price) const;
    /// True for no list or an empty one; else every entry must be affordable.
    bool Has(const std::vector<CurrencyContainer>* prices) const;

    /// Ignores an amount of 0 or less.
    void Add(WalletCurrencyType type, long long amount);
    /// Takes the amount, stopping at 0; the event carries the amount asked for.
    void Remove(WalletCurrencyType type, long long amount);
    void Add(const CurrencyContainer* item);
    void Add(const std::vector<CurrencyContainer>* items);
    void Remove(const CurrencyContainer* item);
    void Remove(const std::vector<CurrencyContainer>* items);

    void Init() {}
    void Save();

private:
    void Change(WalletCurrencyType type, long long requested, long long balance);
};

}  // namespace Core::Profile
