#pragma once

#include <string_view>

/// What a reward entry grants.
enum class PurchaseType : int {
    Gold = 0,
    NoAds = 1,
    FruitSkins = 2,
    ExpHeaven = 3,
    ExpHell = 4,
    ButterflyCute = 5,
    ButterflyRare = 6,
    ButterflyAwesome = 7,
    ButterflyEpic = 8,
    ButterflyRandom = 9,
    Chest = 10,
    Gem = 11,
    ButterFly = 12,
    ButterflyMythic = 13,
};

/// The kind's name as written above ("ButterflyRare"); empty for a value not listed.
std::string_view ToString(PurchaseType type);
