/*
 * Opens the reward window with a few rewards and reads the cells it builds: titles, pictures,
 * ticks and shine. The animated scales are read twice, once before any frame and once after enough
 * frames for the movement, so both the starting size and the reached size are checked.
 */
#include "game/ui/windows/WindowShopReward.h"

#include "engine/ui/Image.h"
#include "game/ui/windows/PurchaseRewardPreviewItem.h"
#include "tests/game/ui/windows/WindowTestSupport.h"

namespace {

using WindowShopRewardTest = WindowTest::WindowFixture;

// The fixture's helpers take a window, and a cell is not one, so these two search from the cell's
// own transform.
std::string TitleOf(const engine::Transform& cell) {
    return cell.Find("Title")->GetGameObject().GetComponent<engine::Text>()->GetText();
}
bool Shown(const engine::Transform& cell, std::string_view path) {
    return cell.Find(path)->GetGameObject().ActiveSelf();
}

// One small cell a reward, "+count" (empty for 0), ticked for a chest; the list pops in.
TEST_F(WindowShopRewardTest, EachRewardGetsASmallCellAndAChestIsTicked) {
    WindowShopReward& window = Show<WindowShopReward>();
    // The second value is the count: 150 gives "+150", while 0 gives an empty title but still gets
    // a cell.
    window.Init({{"", 150, 0, PurchaseType::Gold}, {"", 0, 0, PurchaseType::Gem}, {"", 1, 0, PurchaseType::Chest}});
    const std::vector<engine::Transform*> cells = Part(window, "Safe/Root/Container").GetTransform().Children();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(TitleOf(*cells[0]), "+150");
    EXPECT_EQ(TitleOf(*cells[1]), "");
    EXPECT_EQ(TitleOf(*cells[2]), "+1");
    EXPECT_FALSE(Shown(*cells[0], "Complete"));
    EXPECT_TRUE(Shown(*cells[2], "Complete"));
    EXPECT_FALSE(Shown(*cells[0], "Shine"));
    EXPECT_EQ(cells[1]->Find("Picture")->GetGameObject().GetComponent<engine::Image>()->Sprite(),
              "Worm/Sprites/Rewards/Gem");
    // The pop starts at 0.8 within Init and must have reached full size after 0.65 s, which is 39
    // frames.
    EXPECT_FLOAT_EQ(Part(window, "Safe/Root").GetTransform().LocalScale().x, 0.8f);
    RunFor(0.65);
    EXPECT_FLOAT_EQ(Part(window, "Safe/Root").GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WindowShopRewardTest, ACellTicksWithItsArrowPoppingAndShinesWhenAsked) {
    WindowShopReward& window = Show<WindowShopReward>();
    window.Init({{"", 5, 0, PurchaseType::Gold}});
    engine::GameObject& cell = Part(window, "Safe/Root/Container").GetTransform().Children()[0]->GetGameObject();
    PurchaseRewardPreviewItem& item = *cell.GetComponent<PurchaseRewardPreviewItem>();
    item.ShowShine();
    EXPECT_TRUE(Shown(cell.GetTransform(), "Shine"));
    item.Complete(true);
    EXPECT_TRUE(Shown(cell.GetTransform(), "Complete"));
    // The arrow is already small when Complete returns, before a frame has run. 0.3 s is 18
    // frames, and the tolerance allows for the animation being sampled at frame steps.
    EXPECT_FLOAT_EQ(cell.GetTransform().Find("Complete/CompleteArrow")->LocalScale().x, 0.3f);
    RunFor(0.3);
    EXPECT_NEAR(cell.GetTransform().Find("Complete/CompleteArrow")->LocalScale().x, 1.4f, 0.02f);
    item.UnComplete();
    EXPECT_FALSE(Shown(cell.GetTransform(), "Complete"));
}

}  // namespace
