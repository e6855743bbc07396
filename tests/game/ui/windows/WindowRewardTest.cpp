/*
 * Checks the window that shows granted rewards one at a time. Init puts the first reward on screen
 * and queues the others, each press on the take button brings up the next, and the press after the
 * last closes the window and runs the close action. Most tests read the cell on screen as a small
 * value of title, count and border, and compare it whole. The other cases are an empty grant, a
 * second grant on an open window, a kind with no look and a paused game.
 */
#include "game/ui/windows/WindowReward.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/ui/windows/RewardPreviewItem.h"
#include "tests/game/ui/windows/WindowTestSupport.h"

namespace {

constexpr std::string_view Container = "Safe/Root/Container";
constexpr std::string_view Take = "Safe/Root/TakeButton";

// Fills only the count and the type, and leaves the other two fields empty or zero.
PurchaseContainer Reward(PurchaseType type, int count) { return {"", count, 0, type}; }

/// What the reward cell on screen says.
struct Shown {
    std::string Title;
    std::string Count;
    bool Border = false;

    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this overload by argument lookup and uses it to print both sides of a failed
// comparison.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.Title << " x" << shown.Count << (shown.Border ? " (border)" : "");
}

class WindowRewardTest : public WindowTest::WindowFixture {
protected:
    // Done in the destructor so that a mount made by a test is removed even when the test ends
    // early.
    ~WindowRewardTest() override { engine::Assets::ClearMounts(); }

    /// The one cell left once the frame has removed the cleared ones.
    Shown Cell(const WindowReward& window) {
        // Cells cleared by the previous reward are still children until a frame has run, so
        // counting them sooner could give more than one.
        RunFor(Frame);
        const std::vector<engine::Transform*> cells = Part(window, Container).GetTransform().Children();
        EXPECT_EQ(cells.size(), 1u);
        // A fatal assertion can't be used in a function that returns a value, so an empty result
        // is returned and the caller's comparison fails as well.
        if (cells.size() != 1) return {};
        const engine::GameObject& cell = cells[0]->GetGameObject();
        EXPECT_NE(cell.GetComponent<RewardPreviewItem>(), nullptr);
        return {TextOf(cell, "Title"), TextOf(cell, "Count"),
                cell.GetTransform().Find("Border")->GetGameObject().ActiveSelf()};
    }
    static std::string TextOf(const engine::GameObject& cell, std::string_view path) {
        return cell.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(WindowRewardTest, SeveralRewardsAreShownOneAfterAnotherThenTheCloseActionRunsOnce) {
    int closed = 0;
    WindowReward& window = Show<WindowReward>();
    // Of the three rewards one goes straight on screen, which leaves two in the queue.
    window.Init({Reward(PurchaseType::Gold, 100), Reward(PurchaseType::Gem, 5), Reward(PurchaseType::ExpHell, 7)},
                [&] { ++closed; });
    EXPECT_EQ(Cell(window), (Shown{"Gold", "100", false}));
    EXPECT_EQ(window.Queue().size(), 2u);

    Press(window, Take);
    EXPECT_EQ(Cell(window), (Shown{"Gems", "5", false}));
    Press(window, Take);
    EXPECT_EQ(Cell(window), (Shown{"Hell experience", "7", true}));
    EXPECT_TRUE(window.Queue().empty());
    EXPECT_EQ(closed, 0);

    Press(window, Take);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen<WindowReward>());
    // A further close on the window that has already closed must not run the action a second time.
    window.OnClickClose();
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowRewardTest, NothingToShowClosesAtOnceWithoutTheAction) {
    int closed = 0;
    Show<WindowReward>().Init({}, [&] { ++closed; });
    EXPECT_FALSE(IsOpen<WindowReward>());
    EXPECT_EQ(closed, 0);
}

// The second grant's rewards join the queue and its action replaces the first's.
TEST_F(WindowRewardTest, AGrantWhileARewardIsOnScreenJoinsTheQueueAndOnlyItsActionRuns) {
    int first = 0;
    int second = 0;
    Show<WindowReward>().Init({Reward(PurchaseType::Gold, 10)}, [&] { ++first; });
    WindowReward& window = Show<WindowReward>();
    // The gold on screen gives way at once: the gems are shown without a press and the heaven
    // experience waits in the queue.
    window.Init({Reward(PurchaseType::Gem, 2), Reward(PurchaseType::ExpHeaven, 30)}, [&] { ++second; });
    EXPECT_EQ(Cell(window), (Shown{"Gems", "2", false}));
    Press(window, Take);
    EXPECT_EQ(Cell(window), (Shown{"Heaven experience", "30", true}));
    Press(window, Take);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(IsOpen<WindowReward>());
}

TEST_F(WindowRewardTest, ARewardOfCountZeroShowsOne) {
    WindowReward& window = Show<WindowReward>();
    window.Init({Reward(PurchaseType::Chest, 0)}, nullptr);
    EXPECT_EQ(Cell(window), (Shown{"Chest", "1", true}));
}

TEST_F(WindowRewardTest, AKindWithoutALookIsSkipped) {
    // The look list has an entry for one type only, gold's. The leading gem is passed over when
    // the window starts, and the trailing one when gold is taken, so a single press closes the
    // window and runs the action once.
    engine::Assets::Mount("Worm/Data/CommonData", R"({
        "_previewItemTemplate": "Worm/Prefabs/Windows/RewardPreviewItem",
        "_purchasePreviewItemTemplate": "Worm/Prefabs/Windows/PurchaseRewardPreviewItem",
        "_purchasePreviewList": [{"Background": "", "Type": 0, "Picture": "Worm/Sprites/Rewards/Gold"}]})");
    int closed = 0;
    WindowReward& window = Show<WindowReward>();
    window.Init({Reward(PurchaseType::Gem, 1), Reward(PurchaseType::Gold, 3), Reward(PurchaseType::Gem, 1)},
                [&] { ++closed; });
    EXPECT_EQ(Cell(window), (Shown{"Gold", "3", false}));
    Press(window, Take);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen<WindowReward>());
}

// The cell pops in on real time, so a paused game shows it too.
TEST_F(WindowRewardTest, TheCellPopsInOnRealTime) {
    // Game time stands still, so a pop-in tied to it would stay at its first scale.
    world.Time().TimeScale = 0;
    WindowReward& window = Show<WindowReward>();
    window.Init({Reward(PurchaseType::Gold, 1)}, nullptr);
    // Taken without running a frame, to catch the starting scale of 0.8. The cell overshoots to
    // about 1.2 at 0.3 s and has settled at 1.0 by 0.65 s.
    engine::Transform& cell = *Part(window, Container).GetTransform().Children().back();
    EXPECT_FLOAT_EQ(cell.LocalScale().x, 0.8f);
    RunFor(0.3);
    EXPECT_NEAR(cell.LocalScale().x, 1.2f, 0.02f);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(cell.LocalScale().x, 1.0f);
}

}  // namespace
