#pragma once

#include <map>
#include <string>

#include "engine/serial/FieldCodec.h"
#include "game/profile/WalletCurrencyType.h"

namespace Core::Profile {
class Wallet;
}

/// A currency's name as the profile document writes it ("Gold", "Gem"); empty for none.
std::string ToString(WalletCurrencyType type);

namespace Dto::Profile {

struct Wallet {
    /// In currency order, so always Gold then Gem.
    std::map<WalletCurrencyType, long long> Currency;

    static Wallet Convert(const Core::Profile::Wallet& wallet);

    template <class V>
    void Fields(V& v) {
        v("Currency", Currency);
    }
};

}  // namespace Dto::Profile

namespace engine {

/// The wallet's balances as an object keyed by currency name; names of no currency are skipped and
/// null holds no balances.
template <>
struct FieldCodec<std::map<WalletCurrencyType, long long>> {
    static constexpr std::string_view Expected = "an object";
    static bool Read(const Json& in, std::map<WalletCurrencyType, long long>& value, ReadContext& ctx);
    static void Write(Json& out, const std::map<WalletCurrencyType, long long>& value, WriteContext& ctx);
};

}  // namespace engine
