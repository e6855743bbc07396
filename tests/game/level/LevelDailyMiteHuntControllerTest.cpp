#include "game/level/LevelDailyMiteHuntController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelDailyMiteHuntGoalController.h"
#include "game/level/LevelEvents.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/profile/Stage.h"
#include "game/profile/StageRecord.h"
#include "tests/game/actors/equipment/FlameLevelSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/FindChild.h"

namespace {

class LevelDailyMiteHuntControllerTest : public LevelTest::FlameLevelFixture {
protected:
    LevelDailyMiteHuntControllerTest() {
        StartHunt("Level_Daily_1", true);
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelDailyMiteHuntEndEvent>::Bind<&LevelDailyMiteHuntControllerTest::OnEnd>(this));
    }
    ~LevelDailyMiteHuntControllerTest() override {
        if (!Manager<EventManager>::IsExist()) return;
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<LevelDailyMiteHuntEndEvent>::Bind<&LevelDailyMiteHuntControllerTest::OnEnd>(this));
    }
    void OnEnd(const LevelDailyMiteHuntEndEvent&) {
        ended = true;
        goldAtEnd = Gold();
    }

    LevelDailyMiteHuntController& Hunt() { return Controller<LevelDailyMiteHuntController>(); }
    LevelDailyMiteHuntContainerController& Row() { return Controller<LevelDailyMiteHuntContainerController>(); }
    Core::Profile::Stage& Stage() { return *master->Stage(); }
    void Choose(LevelEquipmentType tool) {
        Manager<EventManager>::Instance()->Publish(LevelEquipmentSelectEvent{tool});
    }
    std::vector<Mite*> LiveMites() {
        std::vector<Mite*> live;
        for (const auto& mite : Mites().Mites())
            if (mite && !mite->IsDead) live.push_back(mite.Get());
        return live;
    }
    /// Time up, and the fruit cleared without scoring.
    void EndHunt() {
        Hunt().Timer = 0;
        RunFrames(1);
        for (Mite* mite : LiveMites()) mite->DestroyMite();
    }
    WindowDailyMiteHuntCompleted* Result() {
        WindowDailyMiteHuntCompleted* window = engine::FindObjectOfType<WindowDailyMiteHuntCompleted>();
        return window && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
    }

    bool ended = false;
    long long goldAtEnd = 0;
};

struct Catch : engine::NamedCase {
    int Kind;
    int Points;
};

class LevelDailyMiteHuntScoreTest : public LevelDailyMiteHuntControllerTest,
                                    public ::testing::WithParamInterface<Catch> {};

// A mite a container takes scores its multiplier, rounded to the nearest whole, halves to the
// even neighbour (kinds x1, x2.5 and x0.5).
TEST_P(LevelDailyMiteHuntScoreTest, ScoresTheContainersMultiplierRounded) {
    Choose(LevelEquipmentType::Hand);
    RunFor(1.1);
    const std::vector<Mite*> live = LiveMites();
    ASSERT_FALSE(live.empty());
    LevelDailyMiteHuntContainer* container = nullptr;
    for (const auto& candidate : Row().Containers())
        if (candidate && candidate->GetGameObject().Name() == std::to_string(GetParam().Kind))
            container = candidate.Get();
    ASSERT_NE(container, nullptr);
    int caught = 0;
    const int token = container->OnGetMiteEvent.AddListener([&] { ++caught; });
    container->ForcePutMite(live.front());
    EXPECT_EQ(Hunt().Record, GetParam().Points);
    EXPECT_TRUE(live.front()->IsDead);
    EXPECT_EQ(caught, 1);
    container->OnGetMiteEvent.RemoveListener(token);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelDailyMiteHuntScoreTest,
                         ::testing::Values(Catch{{"Single"}, 0, 1}, Catch{{"TwoAndAHalf"}, 1, 2},
                                           Catch{{"Half"}, 2, 0}),
                         engine::CaseName());

TEST_F(LevelDailyMiteHuntControllerTest, RoundsHalvesToTheEvenNeighbour) {
    Choose(LevelEquipmentType::Hand);
    for (float multiplier : {1.5f, 2.5f, 0.5f, 3.5f}) Row().OnGetMiteEvent.Invoke(nullptr, multiplier);
    EXPECT_EQ(Hunt().Record, 2 + 2 + 0 + 4);
}

struct Payment : engine::NamedCase {
    int Stored;
    int Score;
    bool IsNew;
    int Gold;
    int Kept;
};

class LevelDailyMiteHuntPaymentTest : public LevelDailyMiteHuntControllerTest,
                                      public ::testing::WithParamInterface<Payment> {};

// Once the time is up and the fruit clear, a score above the stage's record for the tool is a
// new record, kept in the stage and paid 250; otherwise 100. The result window follows 1.5
// seconds later with the same numbers.
TEST_P(LevelDailyMiteHuntPaymentTest, PaysAndKeepsTheRecordInTheStage) {
    const Payment& row = GetParam();
    if (row.Stored >= 0) Stage().SetRecordCount(StageRecordType::MiteHuntHandCollect, row.Stored);
    Choose(LevelEquipmentType::Hand);
    EXPECT_EQ(Hunt().Timer, 30);
    RunFrames(1);
    Hunt().Record = row.Score;
    EndHunt();
    const long long gold = Gold();
    ASSERT_TRUE(RunUntil([&] { return ended; }, 2));
    EXPECT_EQ(goldAtEnd - gold, row.Gold);
    EXPECT_EQ(Stage().GetRecordCount(StageRecordType::MiteHuntHandCollect)->Value, row.Kept);
    EXPECT_EQ(Result(), nullptr);
    RunFor(1.4);
    EXPECT_EQ(Result(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Result() != nullptr; }, 0.3));
    EXPECT_EQ(Result()->GoldGet(), row.Gold);
    EXPECT_EQ(engine::FindChild(Result()->GetGameObject(), "RecordBorder").ActiveSelf(), row.IsNew);
}

INSTANTIATE_TEST_SUITE_P(Records, LevelDailyMiteHuntPaymentTest,
                         ::testing::Values(Payment{{"NothingAgainstNothing"}, -1, 0, false, 100, 0},
                                           Payment{{"FirstScore"}, -1, 7, true, 250, 7},
                                           Payment{{"BelowTheRecord"}, 9, 7, false, 100, 9},
                                           Payment{{"EqualToTheRecord"}, 7, 7, false, 100, 7},
                                           Payment{{"AboveTheRecord"}, 6, 7, true, 250, 7}),
                         engine::CaseName());

// The hunt waits for the fruit to be clear after the time is up, and its end completes the
// daily goal and the level.
TEST_F(LevelDailyMiteHuntControllerTest, EndsOnlyOnceTheFruitIsClearAndCompletesTheLevel) {
    Choose(LevelEquipmentType::Hand);
    RunFor(1);
    EXPECT_GT(Hunt().Timer, 28.9f);
    EXPECT_LT(Hunt().Timer, 29.1f);
    Hunt().Timer = 0;
    RunFor(2);
    EXPECT_FALSE(ended);
    EXPECT_GT(Mites().CountCurrent(), 0);
    for (Mite* mite : LiveMites()) mite->DestroyMite();
    ASSERT_TRUE(RunUntil([&] { return ended; }, 1));
    auto* goal = engine::FindObjectOfType<LevelDailyMiteHuntGoalController>();
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_TRUE(master->IsLevelCompleted());
}

// Burnt mites of the flame thrower go to the container nearest along x and score; with any
// other tool a mite destroyed off the containers scores nothing.
TEST_F(LevelDailyMiteHuntControllerTest, OnlyTheFlameThrowersBurntMitesReachTheContainers) {
    Choose(LevelEquipmentType::Hand);
    RunFor(1.1);
    LiveMites().front()->DestroyMite();
    EXPECT_EQ(Hunt().Record, 0);
    Choose(LevelEquipmentType::FlameThrower);
    RunFrames(1);
    Mite* mite = LiveMites().front();
    const float x = mite->GetTransform().Position().x;
    const LevelDailyMiteHuntContainer* nearest = nullptr;
    for (const auto& container : Row().Containers())
        if (!nearest ||
            std::fabs(container->GetTransform().Position().x - x) < std::fabs(nearest->GetTransform().Position().x - x))
            nearest = container.Get();
    mite->DestroyMite();
    EXPECT_EQ(Hunt().Record, static_cast<int>(std::nearbyint(nearest->Container().Multiplier())));
}

// Three kinds and two extra make five containers, kinds 0, 1, 2, 0, 1, named "0" to "4" and
// laid out 2.4 apart; they move 0.02 a frame, and the last comes round to the front once within
// 2 of the row's end.
TEST_F(LevelDailyMiteHuntControllerTest, TheContainersRunInARing) {
    const auto& containers = Row().Containers();
    ASSERT_EQ(containers.size(), 5u);
    std::vector<std::string> names;
    for (const auto& container : containers) names.push_back(container->GetGameObject().Name());
    // The first frames already brought the last round once.
    EXPECT_EQ(names, (std::vector<std::string>{"4", "0", "1", "2", "3"}));
    const float multipliers[] = {2.5f, 1, 2.5f, 0.5f, 1};
    for (size_t i = 0; i < containers.size(); ++i)
        EXPECT_FLOAT_EQ(containers[i]->Container().Multiplier(), multipliers[i]);
    int wraps = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const LevelDailyMiteHuntContainer* front = containers.front().Get();
        const float frontX = front->GetTransform().Position().x;
        RunFrames(1);
        if (containers.front().Get() != front) {
            ++wraps;
            EXPECT_NEAR(containers.front()->GetTransform().Position().x, frontX - 0.02f + 2.4f, 1e-3f);
        } else {
            EXPECT_NEAR(front->GetTransform().Position().x, frontX - 0.02f, 1e-4f);
        }
        for (size_t i = 1; i < containers.size(); ++i)
            ASSERT_NEAR(containers[i - 1]->GetTransform().Position().x - containers[i]->GetTransform().Position().x,
                        2.4f, 1e-3f);
        EXPECT_GE(engine::Vector3::Distance(containers.back()->GetTransform().Position(), Row().LastPosition()), 2);
    }
    // One comes round every 2.4 / 0.02 frames.
    EXPECT_GE(wraps, 3);
    EXPECT_LE(wraps, 4);
}

// A mite goes to the container nearest to it along x; the earliest wins a tie.
TEST_F(LevelDailyMiteHuntControllerTest, PutsAMiteIntoTheNearestContainerAlongX) {
    Choose(LevelEquipmentType::Hand);
    RunFor(1.1);
    const auto& containers = Row().Containers();
    Mite* mite = LiveMites().front();
    const engine::Vector3 a = containers[1]->GetTransform().Position();
    const engine::Vector3 b = containers[2]->GetTransform().Position();
    mite->GetTransform().SetPosition({(a.x + b.x) / 2, 9, 0});
    int first = 0;
    const int token = containers[1]->OnGetMiteEvent.AddListener([&] { ++first; });
    Row().PutMiteToCloseContainer(mite);
    EXPECT_EQ(first, 1);
    containers[1]->OnGetMiteEvent.RemoveListener(token);
    Row().PutMiteToCloseContainer(nullptr);
}

}  // namespace
