/*
 * Builds small trees of rectangles with layout groups, runs the layout and measures where the
 * children end up. Most tests force the rebuild at once; the last one lets a frame of the world do
 * it. Sizes come straight from the rectangles, positions as distances from the root's upper-left
 * corner, so they add up from padding, spacing and cell sizes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutRebuilderTest : public testing::UiFixture {
protected:
    // A cell that asks for a fixed preferred size.
    RectTransform& Cell(const std::string& name, Transform& parent, Vector2 preferred) {
        // Starts at 1 by 1, so a cell found at its preferred size got it from the layout.
        RectTransform& rect = MakeRect(name, &parent, {1, 1});
        rect.GetGameObject().AddComponent<LayoutElement>()->SetPreferredSize(preferred.x, preferred.y);
        return rect;
    }
    // The cell's lower-left corner relative to the root's upper-left corner, y growing down.
    static Vector2 FromTopLeft(const RectTransform& root, const RectTransform& rect) {
        Vector3 rootCorners[4], corners[4];
        root.GetWorldCorners(rootCorners);
        rect.GetWorldCorners(corners);
        // Corner 1 is the upper-left one of each rectangle, so equal corners give (0, 0). The y
        // difference is turned round to grow downwards.
        return {corners[1].x - rootCorners[1].x, rootCorners[1].y - corners[1].y};
    }
};

TEST_F(LayoutRebuilderTest, NestedGroupsWithPaddingAndSpacingFitTheirContent) {
    // Has no size of its own: the width of 104 and height of 80 expected below come from the
    // fitter.
    RectTransform& root = MakeRect("root", nullptr, {0, 0});
    auto* column = root.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 20, 20});
    column->SetSpacing(5);
    // Without this the groups would hand spare space to their children, and the cells would not
    // keep their preferred sizes.
    column->SetChildForceExpand(false, false);
    root.GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                                   ContentSizeFitter::FitMode::PreferredSize);

    RectTransform& row = MakeRect("row", &root);
    auto* rowGroup = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    rowGroup->SetSpacing(4);
    rowGroup->SetChildForceExpand(false, false);
    RectTransform& a = Cell("a", row, {30, 10});
    RectTransform& b = Cell("b", row, {50, 20});
    RectTransform& footer = Cell("footer", root, {60, 15});

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    // Row: 30 + 4 + 50 wide, 20 high; column: widest child plus padding, rows plus spacing.
    EXPECT_FLOAT_EQ(row.Size().x, 84);
    EXPECT_FLOAT_EQ(row.Size().y, 20);
    EXPECT_FLOAT_EQ(root.Size().x, 84 + 20);
    EXPECT_FLOAT_EQ(root.Size().y, 20 + 5 + 15 + 40);
    // World corners are compared, so the positions of the row's cells include the offset of the
    // row itself within the column.
    const Vector2 aAt = FromTopLeft(root, a), bAt = FromTopLeft(root, b), footerAt = FromTopLeft(root, footer);
    EXPECT_NEAR(aAt.x, 10, 1e-3f);
    EXPECT_NEAR(aAt.y, 20, 1e-3f);
    EXPECT_NEAR(bAt.x, 10 + 34, 1e-3f);
    EXPECT_NEAR(footerAt.y, 20 + 20 + 5, 1e-3f);
    EXPECT_FLOAT_EQ(a.Size().y, 10);  // controlled, not expanded: its own preferred height
}

TEST_F(LayoutRebuilderTest, ForceExpandSharesTheSpaceAndAlignmentPlacesTheBlock) {
    RectTransform& root = MakeRect("root", nullptr, {200, 50});
    // Expansion is on unless switched off, in both directions: the cells share the spare width and
    // take the full height of 50.
    auto* row = root.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform& a = Cell("a", root, {40, 10});
    RectTransform& b = Cell("b", root, {60, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_FLOAT_EQ(a.Size().x, 90);  // 40 + half of the 100 left over
    EXPECT_FLOAT_EQ(b.Size().x, 110);
    EXPECT_FLOAT_EQ(a.Size().y, 50);

    row->SetChildForceExpand(false, false);
    // Unexpanded, the two cells form a block 100 wide that ends at the right edge, 200. Reversed,
    // b takes 100 to 160 and a 160 to 200; centring a height of 10 in 50 leaves 20 above.
    row->SetChildAlignment(TextAnchor::MiddleRight);
    row->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_NEAR(FromTopLeft(root, b).x, 100, 1e-3f);  // reversed: b first, block pushed right
    EXPECT_NEAR(FromTopLeft(root, a).x, 160, 1e-3f);
    EXPECT_NEAR(FromTopLeft(root, a).y, 20, 1e-3f);
}

TEST_F(LayoutRebuilderTest, GridFillsRowsAndSkipsInactiveAndIgnoredChildren) {
    RectTransform& root = MakeRect("root", nullptr, {250, 400});
    auto* grid = root.GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    RectTransform* cells[6];
    for (int i = 0; i < 6; ++i) cells[i] = &MakeRect("cell", &root);
    // An inactive child and one that ignores layout take up no cell, so the children after them
    // move forward.
    cells[1]->GetGameObject().SetActive(false);
    cells[2]->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    // Four columns fit in 250; the laid-out cells are 0, 3, 4, 5.
    EXPECT_NEAR(FromTopLeft(root, *cells[3]).x, 60, 1e-3f);
    // Four cells and three gaps need 230 of the 250 units, and a fifth would need 290. Child 5 is
    // the fourth one laid out, so it starts at 3 times 60.
    EXPECT_NEAR(FromTopLeft(root, *cells[5]).x, 180, 1e-3f);
    EXPECT_NEAR(FromTopLeft(root, *cells[5]).y, 0, 1e-3f);
    // With two columns, children 0 and 3 fill the first row and 4 begins the second, one cell
    // height plus one gap down: 40 + 5.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_NEAR(FromTopLeft(root, *cells[4]).y, 45, 1e-3f);
    EXPECT_NEAR(FromTopLeft(root, *cells[4]).x, 0, 1e-3f);
    // Axis 1 is the vertical one: two rows of 40 and one gap of 5.
    EXPECT_FLOAT_EQ(grid->GetLayoutSizes(1).Preferred, 85);
}

TEST_F(LayoutRebuilderTest, ChangesAreLaidOutBeforeTheNextDrawing) {
    Canvas& canvas = MakeCanvas("canvas");
    RectTransform& list = MakeRect("list", &canvas.Rect(), {300, 300});
    list.GetGameObject().AddComponent<VerticalLayoutGroup>()->SetChildForceExpand(false, false);
    Cell("first", list, {100, 30});
    // Settles the list with its first cell, so the second one arrives in a layout that was already
    // done.
    world.RunFrame(0.01f);
    RectTransform& second = Cell("second", list, {100, 30});
    // No rebuild is forced here, so the new cell must still be away from its place below the first
    // cell's height of 30.
    EXPECT_GT(std::abs(FromTopLeft(list, second).y - 30), 1.0f);  // not laid out yet
    // Adding the child was enough to mark the list for layout; this frame carries it out.
    world.RunFrame(0.01f);
    EXPECT_NEAR(FromTopLeft(list, second).y, 30, 1e-3f);
}

}  // namespace
}  // namespace engine
