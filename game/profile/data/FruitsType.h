#pragma once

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

inline constexpr int FruitsTypeCount = 10;

/// The member's name ("PineApple").
constexpr const char* ToString(FruitsType type) {
    constexpr const char* names[FruitsTypeCount] = {"Apple",  "Melon", "Pumpkin",   "Watermelon", "Banana",
                                                    "Cherry", "Pear",  "PineApple", "Potato",     "Strawberry"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < FruitsTypeCount ? names[index] : "";
}
