/*
 * Copies the wallet's balances into their record and translates them to and from a JSON object
 * keyed by currency name. ToString supplies the names for both directions, so they cannot drift
 * apart.
 */
#include "game/profile/records/Wallet.h"

#include "game/profile/Wallet.h"

namespace {
// The currencies that Read looks for. A new one needs an entry here and a name in ToString, or its
// saved balance is passed over.
constexpr WalletCurrencyType Currencies[] = {WalletCurrencyType::Gold, WalletCurrencyType::Gem};
}

std::string ToString(WalletCurrencyType type) {
    switch (type) {
        case WalletCurrencyType::Gold: return "Gold";
        case WalletCurrencyType::Gem: return "Gem";
    }
    return {};
}

Dto::Profile::Wallet Dto::Profile::Wallet::Convert(const Core::Profile::Wallet& wallet) { return {wallet.Currency}; }

namespace engine {

bool FieldCodec<std::map<WalletCurrencyType, long long>>::Read(const Json& in,
                                                               std::map<WalletCurrencyType, long long>& value,
                                                               ReadContext& ctx) {
    if (!in.is_object() && !in.is_null()) return false;
    value.clear();  // null: no balances, so every currency at 0
    if (in.is_null()) return true;
    for (WalletCurrencyType type : Currencies) {
        const auto member = in.find(ToString(type));
        // A missing currency gets no entry: {"Gold": 5} gives a map with Gold alone.
        if (member == in.end()) continue;
        ScopedField field(ctx, member.key());
        ReadValue(*member, value[type], ctx);
    }
    return true;
}

void FieldCodec<std::map<WalletCurrencyType, long long>>::Write(Json& out,
                                                                const std::map<WalletCurrencyType, long long>& value,
                                                                WriteContext&) {
    // Starting from an object makes an empty wallet {} and not null.
    out = Json::object();
    for (const auto& [type, amount] : value) out[ToString(type)] = amount;
}

}  // namespace engine
