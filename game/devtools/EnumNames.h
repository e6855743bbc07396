#pragma once

#include <array>
#include <string_view>

// The member names of the enumerations the developer tools list, in value order.

inline constexpr std::array<std::string_view, 10> FruitsTypeNames = {
    "Apple", "Melon", "Pumpkin", "Watermelon", "Banana", "Cherry", "Pear", "PineApple", "Potato", "Strawberry"};

inline constexpr std::array<std::string_view, 6> SceneBackgroundTypeNames = {"Blue",  "Bonus", "Cyan",
                                                                             "Green", "Kraft", "Purple"};
