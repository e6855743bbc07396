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
