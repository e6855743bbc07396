/*
 * Moves water between two bodies on a signal and checks their heights, busy flags and timing. Each
 * test builds its waters, links them with one or more transfusions and fires the matching signal.
 * A transfusion first waits until its waters are free and the source holds no fish, then flows for
 * its set time and fades for about a second, during which the waters still count as busy. The
 * source drains to zero, while the target gains a fixed amount of 1 whatever the source held.
 */
#include "game/actors/fish/TransfusionWater.h"

#include <gtest/gtest.h>

#include "game/mechanisms/Executable.h"
#include "tests/game/actors/fish/FishScene.h"
#include "tests/support/CaseName.h"

namespace FishTest {
namespace {

class TransfusionWaterTest : public FishScene {
protected:
    // Each transfusion gets its own signal, stored in creation order, so signals[0] starts the
    // first one made. Either water may be null for a one-sided transfusion.
    TransfusionWater* Transfusion(Water* from, Water* to, float seconds, bool waitForFish = true) {
        engine::GameObject* object = engine::GameObject::Create("Transfusion");
        auto* signal = object->AddComponent<Executable>();
        signals.push_back(signal);
        return AddConfigured<TransfusionWater>(object, [&](TransfusionWater& t) {
            SetField(t, "_executable", signal);
            SetField(t, "_from", from);
            SetField(t, "_to", to);
            SetField(t, "_transfuseTime", seconds);
            SetField(t, "_waitForFish", waitForFish);
            SetField(t, "_transfusionAmount", 1.0f);
        });
    }
    // The height is the y scale of the water body, so it falls to 0 when the water is drained.
    static float Height(const Water* water) { return water->WaterTransform()->LocalScale().y; }

    std::vector<Executable*> signals;
};

TEST_F(TransfusionWaterTest, TheSignalDrainsTheSourceAndFillsTheTargetOverTheTransfusionTime) {
    Water* from = MakeWater("From", {-3, 0, 0}, 2, 2);
    Water* to = MakeWater("To", {3, 0, 0}, 2, 0.5f);
    TransfusionWater* transfusion = Transfusion(from, to, 1);
    Frame(2);
    EXPECT_EQ(Height(from), 2);
    signals[0]->Execute();
    // Halfway through the flow the source has gone from 2 to 1 and the target from 0.5 to 1. At
    // the end they stand at 0 and 1.5.
    Seconds(0.5f);
    EXPECT_NEAR(Height(from), 1, 0.05f);
    EXPECT_NEAR(Height(to), 1, 0.05f);
    EXPECT_TRUE(from->IsBusy() && to->IsBusy());
    Seconds(0.6f);
    EXPECT_EQ(Height(from), 0);
    EXPECT_EQ(Height(to), 1.5f);
    signals[0]->Execute();  // a second signal does nothing
    // By now 2.6 s have passed since the first signal, enough for the flow of 1 s and the fade, so
    // the busy flags are clear. A restart would have lifted the target above 1.5.
    Seconds(1.5f);
    EXPECT_FALSE(transfusion->IsRunning());
    EXPECT_FALSE(from->IsBusy() || to->IsBusy());
    EXPECT_EQ(Height(to), 1.5f);
}

struct EndCase : engine::NamedCase {
    bool source;
    bool target;
};

class TransfusionEndTest : public TransfusionWaterTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TransfusionEndTest, AMissingWaterLeavesOnlyTheOtherSide) {
    const EndCase& c = GetParam();
    Water* from = MakeWater("From", {-3, 0, 0}, 2, 2);
    Water* to = MakeWater("To", {3, 0, 0}, 2, 0.5f);
    // Both waters exist in either case, but one is not linked. It must keep its first height,
    // which shows that the flow touches nothing but what it was given.
    Transfusion(c.source ? from : nullptr, c.target ? to : nullptr, 0.5f);
    Frame(2);
    signals[0]->Execute();
    Seconds(2);
    EXPECT_EQ(Height(from), c.source ? 0.0f : 2.0f);
    EXPECT_EQ(Height(to), c.target ? 1.5f : 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransfusionEndTest,
                         ::testing::Values(EndCase{{"OnlyASource"}, true, false},
                                           EndCase{{"OnlyATarget"}, false, true}),
                         engine::CaseName());

TEST_F(TransfusionWaterTest, AFishInTheSourceHoldsTheFlowBackAndPausesIt) {
    Water* from = MakeWater("From", {-3, 0, 0}, 4, 2);
    Water* to = MakeWater("To", {3, 0, 0}, 2, 0.5f);
    FishParts f = MakeFish("Fish", {-3, 1, 0});
    Transfusion(from, to, 1);
    Frame(2);
    ASSERT_EQ(from->FishCount(), 1);
    signals[0]->Execute();
    Seconds(0.5f);
    EXPECT_EQ(Height(from), 2) << "waiting for the fish to leave";
    EXPECT_FALSE(from->IsBusy());
    Teleport(f, {-3, 5, 0});
    // Leaving the water turns the fish's gravity on. Switching it off keeps the fish hanging at y
    // 5, where it cannot drop back in and pause the flow.
    f.body->SetUseGravity(false);
    Seconds(0.5f);
    const float half = Height(from);
    EXPECT_NEAR(half, 1, 0.1f);
    // The level is near 1 by now, so the fish has to go lower than its first place at y 1 to be in
    // the water again.
    Teleport(f, {-3, 0.3f, 0});  // back in, under the surface
    ASSERT_EQ(from->FishCount(), 1);
    Seconds(0.5f);
    // Exact equality is meant here: even one more step of flow would lower the height.
    EXPECT_EQ(Height(from), half) << "paused while the fish swims in it";
}

TEST_F(TransfusionWaterTest, TransfusionsSharingAWaterRunOneAfterTheOther) {
    Water* a = MakeWater("A", {-4, 0, 0}, 2, 2);
    Water* b = MakeWater("B", {0, 0, 0}, 2, 0.5f);
    Water* c = MakeWater("C", {4, 0, 0}, 2, 0.5f);
    TransfusionWater* first = Transfusion(a, b, 1);
    TransfusionWater* second = Transfusion(b, c, 1);
    Frame(2);
    signals[0]->Execute();
    // One frame between the signals lets the first transfusion claim B before the second asks for
    // it.
    Frame();
    signals[1]->Execute();
    Seconds(0.9f);
    EXPECT_EQ(Height(c), 0.5f) << "the second waits while the first uses B";
    // About 2.5 s after the first signal, the first has finished and the second has begun to drain
    // B from its peak of 1.5. Two more seconds cover the second's own flow and fade.
    Seconds(1.6f);  // the first flows 1 s and fades 1 s, keeping B busy
    EXPECT_FALSE(first->IsRunning());
    EXPECT_LT(Height(b), 1.5f);
    Seconds(2);
    EXPECT_FALSE(second->IsRunning());
    EXPECT_EQ(Height(a), 0);
    EXPECT_EQ(Height(c), 1.5f);
    EXPECT_EQ(Height(b), 0) << "B took 1 and then gave all it had";
}

TEST_F(TransfusionWaterTest, TwoTransfusionsInOppositeDirectionsBothFinish) {
    Water* a = MakeWater("A", {-3, 0, 0}, 2, 2);
    Water* b = MakeWater("B", {3, 0, 0}, 2, 1);
    TransfusionWater* there = Transfusion(a, b, 0.5f);
    TransfusionWater* back = Transfusion(b, a, 0.5f);
    Frame(2);
    signals[0]->Execute();
    signals[1]->Execute();
    // Leaves room for two full runs of about 1.5 s in turn. The first takes A from 2 to 0 and B
    // from 1 to 2; the second empties B and gives A its 1. The other order would end with A at 0
    // and B at 1.
    Seconds(5);
    EXPECT_FALSE(there->IsRunning());
    EXPECT_FALSE(back->IsRunning());
    EXPECT_FALSE(a->IsBusy() || b->IsBusy());
    EXPECT_EQ(Height(b), 0);
    EXPECT_EQ(Height(a), 1);
}

TEST_F(TransfusionWaterTest, WithoutItsSignalATransfusionStaysDisabled) {
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    // No signal field is set, and the component is already disabled when AddComponent returns,
    // with no frame needed.
    auto* transfusion = object->AddComponent<TransfusionWater>();
    EXPECT_FALSE(transfusion->Enabled());
}

}  // namespace
}  // namespace FishTest
