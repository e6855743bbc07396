/*
 * Checks that the set of pieces keeps each address once, grows beyond the size it was made for,
 * and refuses null.
 */
#include "game/mechanisms/pipes/PipeSet.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Pieces stand in as addresses only: the set never looks inside them.
const Pipe* At(std::vector<char>& block, size_t i) { return reinterpret_cast<const Pipe*>(&block[i * 16]); }

TEST(PipeSetTest, KeepsEachPieceOnceAndGrowsPastItsGuess) {
    std::vector<char> block(16 * 1000);
    // Room is asked for 3 pieces and 1000 go in, so earlier ones must survive the growth.
    PipeSet set(3);
    for (size_t i = 0; i < 1000; ++i) EXPECT_TRUE(set.Insert(At(block, i))) << i;
    for (size_t i = 0; i < 1000; ++i) {
        EXPECT_TRUE(set.Contains(At(block, i))) << i;
        EXPECT_FALSE(set.Insert(At(block, i))) << i;
    }
    std::vector<char> other(16);
    EXPECT_FALSE(set.Contains(At(other, 0)));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
}

}  // namespace
