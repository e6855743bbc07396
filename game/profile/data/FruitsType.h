#pragma once

#include <string_view>

/// The kind of fruit; the static data stores it as its number.
enum class FruitsType : int {
    Apple = 0,
    Melon = 1,
    Pumpkin = 2,
    Watermelon = 3,
    Banana = 4,
    Cherry = 5,
    Pear = 6,
    PineApple = 7,
    Potato = 8,
    Strawberry = 9,
};

/// The kind's name as the code spells it ("Apple").
constexpr std::string_view FruitsTypeName(FruitsType type) {
    constexpr std::string_view names[] = {"Apple",  "Melon", "Pumpkin",   "Watermelon", "Banana",
                                          "Cherry", "Pear",  "PineApple", "Potato",     "Strawberry"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 10 ? names[index] : std::string_view("Unknown");
}
