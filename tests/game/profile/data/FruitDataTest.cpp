#include "game/profile/data/FruitData.h"

#include <gtest/gtest.h>

namespace {

// Two apples, the second listing a skin the first lists too, and a pear.
TEST(FruitDataTest, LookupsTakeTheFirstMatchInAuthoredOrder) {
    const auto apple =
        std::make_shared<Data::Fruit>("apple", FruitsType::Apple, std::vector<std::string>{"red", "shared"});
    const auto greenApple =
        std::make_shared<Data::Fruit>("green_apple", FruitsType::Apple, std::vector<std::string>{"green", "shared"});
    const auto pear = std::make_shared<Data::Fruit>("pear", FruitsType::Pear, std::vector<std::string>{"gold"});
    const FruitData data({apple, greenApple, pear});

    EXPECT_EQ(data.GetFruit("green_apple"), greenApple);
    EXPECT_EQ(data.GetFruit("Pear"), nullptr);
    EXPECT_EQ(data.GetFruit(FruitsType::Apple), apple);
    EXPECT_EQ(data.GetFruit(FruitsType::Pear), pear);
    EXPECT_EQ(data.GetFruit(FruitsType::Strawberry), nullptr);
    EXPECT_EQ(data.GetFruitBySkin("shared"), apple);  // a skin belongs to the first fruit listing it
    EXPECT_EQ(data.GetFruitBySkin("green"), greenApple);
    EXPECT_EQ(data.GetFruitBySkin("blue"), nullptr);
}

}  // namespace
