/*
 * Turns a reward kind into its name by using the enum value as the table index, so the names must
 * stay in the enum's numeric order.
 */
#include "game/profile/PurchaseType.h"

#include <array>

std::string_view ToString(PurchaseType type) {
    static constexpr std::array<std::string_view, 14> names = {
        "Gold",          "NoAds",         "FruitSkins",       "ExpHeaven",       "ExpHell",
        "ButterflyCute", "ButterflyRare", "ButterflyAwesome", "ButterflyEpic",   "ButterflyRandom",
        "Chest",         "Gem",           "ButterFly",        "ButterflyMythic",
    };
    // A negative value becomes a huge index here, so the single upper check rejects it too.
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}
