/*
 * Puts one butterfly, made from its 3D prefab, through flight, catching, gold and dressing without
 * a heaven scene around it. The tests set its position and heading by hand, advance frames or
 * seconds and read back what it did. Callbacks given to Init and SetGold stand where a master
 * would listen and count what it is told. Payment also depends on the player's wallet and on game
 * time passing between catches, so the order of catches and waits matters.
 */
#include "game/meta/heaven/HeavenButterflySpriteRender.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"
#include "game/meta/heaven/HeavenButterflySpriteImage.h"
#include "game/profile/Heaven.h"
#include "game/profile/Worm.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

constexpr const char* Butterfly3D = "Worm/Prefabs/Scenes/HeavenScene/Butterfly/3D/butterfly_1_prefab";

class HeavenButterflyTest : public LevelTest::LevelFixture {
protected:
    HeavenButterflyTest() {
        StartGame();
        // The frame that follows gives the new butterfly one update before a test touches it.
        butterfly = engine::Instantiate(Butterfly3D)->GetComponent<HeavenButterflySpriteRender>();
        RunFrames(1);
    }
    // The static data is null, so a test can rely only on the level of this butterfly.
    std::shared_ptr<Core::Profile::Butterfly> Owned(int level) {
        auto owned = std::make_shared<Core::Profile::Butterfly>(nullptr);
        owned->Level = level;
        return owned;
    }
    // Crown is the only decoration looked for, so the result is 0 or 1.
    int ActiveDecorations() {
        int active = 0;
        for (const char* name : {"Contain/Crown"})
            if (butterfly->GetTransform().Find(name)->GetGameObject().ActiveSelf()) ++active;
        return active;
    }

    HeavenButterflySpriteRender* butterfly = nullptr;
};

TEST_F(HeavenButterflyTest, ABorderTurnsItBackAndTellsItsMasterEveryFrame) {
    int corners = 0;
    butterfly->Init(
        nullptr, [&](HeavenButterflySpriteRender&) { ++corners; }, nullptr);
    butterfly->GetTransform().SetPosition({6.5f, 0, 0});
    butterfly->SetMoveVector({1, 0, 0});
    RunFrames(1);
    EXPECT_LT(butterfly->MoveVector().x, 0);
    EXPECT_EQ(corners, 1);
    // The heading already points inwards after the first turn, yet the second frame is reported
    // too: being beyond the border counts, not the direction of flight.
    butterfly->GetTransform().SetPosition({6.5f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(corners, 2);
}

// The flight area is |x| <= 6, |y| <= 11: beyond each border the heading's component turns
// back towards it, flat in z, and the master hears of every border crossed.
TEST_F(HeavenButterflyTest, EachBorderOfTheFlightAreaTurnsItsHeadingBack) {
    struct Case {
        engine::Vector3 at;
        int x, y;  // the sign the heading's component must take; 0: left as it comes
        int corners;
    };
    int corners = 0;
    butterfly->Init(
        nullptr, [&](HeavenButterflySpriteRender&) { ++corners; }, nullptr);
    // A position beyond two borders at once, such as (6.5, 11.5), is reported twice in a single
    // frame, once for each axis. The last row lies just inside both borders and must cause no
    // report.
    for (const Case& c : std::vector<Case>{{{6.5f, 0, 0}, -1, 0, 1},
                                           {{-6.5f, 0, 0}, 1, 0, 1},
                                           {{0, 11.5f, 0}, 0, -1, 1},
                                           {{0, -11.5f, 0}, 0, 1, 1},
                                           {{6.5f, 11.5f, 0}, -1, -1, 2},
                                           {{5.9f, 10.9f, 0}, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        corners = 0;
        butterfly->GetTransform().SetPosition(c.at);
        // The heading starts opposite to the expected sign: for the row expecting x -1 it starts
        // at x 1, so only a real turn can pass. The z of 0.4 shows whether a turn flattens it.
        butterfly->SetMoveVector({-static_cast<float>(c.x), -static_cast<float>(c.y), 0.4f});
        RunFrames(1);
        const engine::Vector3 heading = butterfly->MoveVector();
        EXPECT_EQ(corners, c.corners);
        // The product is positive only if both signs agree, for example -0.7 times -1 gives 0.7.
        if (c.x != 0) {
            EXPECT_GT(heading.x * static_cast<float>(c.x), 0);
        }
        if (c.y != 0) {
            EXPECT_GT(heading.y * static_cast<float>(c.y), 0);
        }
        if (c.corners > 0) {
            EXPECT_EQ(heading.z, 0);
        }
    }
}

TEST_F(HeavenButterflyTest, CarriedGoldIsPaidOncePerCoolDown) {
    int told = 0;
    // Carries 10 gold with a cool-down of 60 s. The callback adds up what it is told, so a second
    // report for the same payment would show as 20.
    butterfly->SetGold(10, 60, [&](engine::Transform&, int gold) { told += gold; });
    RunFrames(1);
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    butterfly->Catch();
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold) - gold, 10);
    EXPECT_EQ(told, 10);
    EXPECT_FALSE(butterfly->IsCanShow());
    // After 30 s the cool-down is only half over, so this catch pays nothing. The later wait of 31
    // s brings the total to 61 s, just past the 60.
    RunFor(30);
    butterfly->Catch();
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold) - gold, 10) << "still recharging";
    EXPECT_FALSE(butterfly->IsCanShow());
    butterfly->Release();
    EXPECT_FALSE(butterfly->GetGameObject().ActiveSelf()) << "a gold carrier vanishes when let go";
    // The release switched it off and no master is here to bring it back, so the test does.
    butterfly->GetGameObject().SetActive(true);
    RunFor(31);
    EXPECT_TRUE(butterfly->IsCanShow());
    butterfly->Catch();
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold) - gold, 20);
}

TEST_F(HeavenButterflyTest, WithoutGoldItPaysNothingAndStaysWhenLetGo) {
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    butterfly->Catch();
    butterfly->Release();
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold);
    EXPECT_TRUE(butterfly->GetGameObject().ActiveSelf());
    EXPECT_TRUE(butterfly->IsCanShow());
}

TEST_F(HeavenButterflyTest, OnlyTheDecorationsOfItsLevelShow) {
    // The order matters: level 1 follows level 2, so the crown shown for 2 must be taken off
    // again. Level 7 shows none either, so a higher level does not keep the crown.
    for (const auto& [level, shown] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {1, 0}, {7, 0}}) {
        butterfly->InitLevel(Owned(level));
        EXPECT_EQ(ActiveDecorations(), shown) << "level " << level;
    }
}

TEST_F(HeavenButterflyTest, TheJudgedWormsColourDressesTheBody) {
    const auto before = butterfly->Body()->GetSprite();
    Core::Profile::Worm worm;
    worm.SetColor(WormColorType::Orange);
    butterfly->Init(Owned(0), worm, nullptr, nullptr);
    // A missing sprite would also differ from the earlier one, so its presence is checked first.
    ASSERT_TRUE(butterfly->Body()->GetSprite());
    EXPECT_NE(butterfly->Body()->GetSprite(), before);
}

TEST_F(HeavenButterflyTest, ALongFlightStaysInItsAreaTurnsAndBeatsItsWingsInBursts) {
    // A fixed seed makes the random flight the same on each run, so the counts below do not vary.
    engine::Random::Seed(7);
    butterfly->Init(nullptr, nullptr, nullptr);
    auto* wings = butterfly->GetGameObject().GetComponent<engine::Animator>();
    ASSERT_NE(wings, nullptr);
    float farthestX = 0, farthestY = 0;
    int turns = 0, bursts = 0, calm = 0;
    engine::Vector3 heading = butterfly->MoveVector();
    // 90 seconds at 60 frames each, 5400 frames in all.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        RunFrames(1);
        const engine::Vector3 at = butterfly->GetTransform().Position();
        farthestX = std::max(farthestX, std::abs(at.x));
        farthestY = std::max(farthestY, std::abs(at.y));
        // A heading whose x merely changes sign keeps its |x|, and the turn count below leaves it
        // out. That keeps plain bounces off a side border from passing as turns.
        const engine::Vector3 now = butterfly->MoveVector();
        EXPECT_FLOAT_EQ(now.z, 0);
        // A turn normalises the heading and turns it by 45 to 89 degrees.
        if ((now - heading).SqrMagnitude() > 1e-8f && std::abs(now.x) != std::abs(heading.x)) ++turns;
        heading = now;
        // A speed of exactly 3 is a burst and 0.5 to 1 is calm; a frame at another speed counts as
        // neither.
        if (wings->Speed() == 3.0f) ++bursts;
        else if (wings->Speed() >= 0.5f && wings->Speed() <= 1.0f) ++calm;
    }
    // The borders at |x| 6 and |y| 11 turn it back; its momentum carries it only a little past.
    EXPECT_LE(farthestX, 7.0f);
    EXPECT_LE(farthestY, 12.0f);
    // Without this a butterfly that never moved would pass both limits above.
    EXPECT_GT(farthestX + farthestY, 3.0f) << "it wanders";
    // 90 s divided by 2 s gives 45.
    EXPECT_GE(turns, 45) << "a turn at least every 2 s";
    EXPECT_GT(bursts, 0);
    EXPECT_GT(calm, 0);
    EXPECT_NEAR(butterfly->MoveVector().Magnitude(), 1, 1e-4f);
}

TEST_F(HeavenButterflyTest, TheTrailShowsFromTheCatchAndHidesOnRelease) {
    auto* trail = butterfly->GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->Enabled());
    butterfly->Catch();
    EXPECT_TRUE(trail->Enabled());
    // A trail grows only by movement, so the butterfly is dragged to a new place in each of three
    // frames.
    for (float x : {0.5f, 1.0f, 1.5f}) {
        butterfly->Drag({x, 0, 0});
        RunFrames(1);
    }
    EXPECT_GT(trail->PointCount(), 1);
    butterfly->Release();
    EXPECT_FALSE(trail->Enabled());
    butterfly->Catch();
    EXPECT_EQ(trail->PointCount(), 0) << "shown again, it starts afresh";
}

}  // namespace
