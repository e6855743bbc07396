#include "tests/game/actors/worm/WormScene.h"

namespace {

using WormTest::WormScene;

TEST_F(WormScene, StartsWithTwoSegmentsStandingAtTheHole) {
    GameSceneWorm* worm = MakeWorm({1, 2, 0});
    Step();
    ASSERT_EQ(worm->Parts().size(), 2u);
    EXPECT_NEAR(worm->GetStartPos().y, 2, 1e-4);
    EXPECT_NEAR(worm->CurrentStaticLengthPart(), 0.5f, 1e-4);
    EXPECT_EQ(worm->StartSegments(), 2);
    Step(200);
    EXPECT_EQ(worm->Parts().size(), 2u);
    EXPECT_TRUE(AllFinite(*worm));
    for (size_t i = 0; i < 2; ++i) std::printf("%zu: %f %f\n", i, PositionOf(*worm, i).x, PositionOf(*worm, i).y);
}

}  // namespace
