#include "engine/core/CharTable.h"

#include <gtest/gtest.h>

namespace {

struct Slot {
    int Value = 0;
};

// A character's slot appears with its block, holds its value while other blocks are made, and
// its block's neighbours are there at once.
TEST(CharTableTest, ABlockIsMadeWithItsFirstCharacterAndItsSlotsStayPut) {
    engine::CharTable<Slot> table;
    EXPECT_EQ(table.Find(U'7'), nullptr);
    table.At(U'7').Value = 7;
    const Slot* seven = table.Find(U'7');
    ASSERT_NE(seven, nullptr);
    ASSERT_NE(table.Find(U'3'), nullptr) << "the other digits share the block";
    EXPECT_EQ(table.Find(U'3')->Value, 0);
    EXPECT_EQ(table.Find(U'\u0416'), nullptr);

    table.At(U'\u0416').Value = 0x416;  // Cyrillic, a block of its own
    table.At(U'\U0001F600').Value = 1;  // far beyond the first blocks
    EXPECT_EQ(table.Find(U'7'), seven) << "making other blocks moves no slot";
    EXPECT_EQ(seven->Value, 7);
    EXPECT_EQ(table.Find(U'\u0416')->Value, 0x416);
    EXPECT_EQ(table.Find(U'\U0001F600')->Value, 1);
    ASSERT_NE(table.Find(U'\U0001F6FF'), nullptr);
    EXPECT_EQ(table.Find(U'\U0001F6FF')->Value, 0);
    EXPECT_EQ(table.Find(U'\U0001F000'), nullptr);
    EXPECT_EQ(table.Find(U'\U00100000'), nullptr);
}

}  // namespace
