/*
 * Builds a window template as JSON, loads it and checks that a node inside it ends up where its
 * anchors put it, at the reference height and on a taller screen. A LoadedRow carries the node's
 * saved layout and the results expected of it; Window writes that layout into a template, which is
 * mounted, instantiated and measured by anchored position and screen corners. The screen size is
 * set before the window is created, so a position saved at 1080 x 1920 has to be carried over to
 * the actual screen. The last test measures a copy of a loaded window instead.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

/// A node's rectangle: anchors, pivot and size delta.
struct Layout {
    Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta;
};

/// A node of a window template as the authoring tools write it: its local position is the one it
/// has in the window laid out at the reference resolution.
struct LoadedRow : NamedCase {
    // The width stays 1080, the reference width, so rectangles keep their size in pixels on the
    // taller screen.
    int ScreenHeight;
    Layout Node;
    // Where the pivot is, from the parent's centre. For TopRightCorner it is (500, 920), and the
    // window's own corner is (540, 960).
    Vector2 SavedPosition;
    // The pivot's offset from the anchors: (500, 920) - (540, 960) = (-40, -40) for
    // TopRightCorner, whatever the screen's height.
    Vector2 Anchored;
    Vector2 LowerLeft, UpperRight;  // on the screen
};

// Left of the screen, its right edge on the left edge, 72 per cent up.
const Layout OffScreenLeft{{0, 0.72f}, {0, 0.72f}, {1, 0.5f}, {300, 170}};
const Layout TopRightCorner{{1, 1}, {1, 1}, {1, 1}, {180, 180}};
// Stretched across the width, so the size delta is added to the parent's: 1080 - 480 = 600. The
// anchors meet in y, so 260 is the height itself.
const Layout TopStrip{{0, 1}, {1, 1}, {0.5f, 1}, {-480, 260}};
const Layout Centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}};

class LoadedLayoutTest : public testing::UiFixture {
protected:
    // Mounts are static and outlive the fixture, so they are dropped before the next test.
    ~LoadedLayoutTest() override { Assets::ClearMounts(); }

    /// The window (its own canvas over the screen), a holder stretched over it, and the node.
    static std::string Window(const LoadedRow& row) {
        // The extra text goes inside the brackets: ", 0" turns a pair into the three numbers of a
        // position.
        auto pair = [](Vector2 v, const std::string& z = "") {
            return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + z + "]";
        };
        return R"({"objects": [
            {"id": 1, "name": "Window", "layer": 5, "components": [
             {"type": "RectTransform", "id": 2, "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}},
             {"type": "Canvas", "id": 3, "fields": {"_scaleMode": 1, "_referenceResolution": [1080, 1920]}}]},
            {"id": 10, "name": "Holder", "parent": 1, "layer": 5, "components": [
             {"type": "RectTransform", "id": 11, "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}}]},
            {"id": 20, "name": "Node", "parent": 10, "layer": 5, "transform": {"position": )" +
               pair(row.SavedPosition, ", 0") + R"(}, "components": [
             {"type": "RectTransform", "id": 21, "fields": {"_anchorMin": )" +
               pair(row.Node.AnchorMin) + R"(, "_anchorMax": )" + pair(row.Node.AnchorMax) + R"(, "_pivot": )" +
               pair(row.Node.Pivot) + R"(, "_sizeDelta": )" + pair(row.Node.SizeDelta) + "}}]}]}";
    }
};

class LoadedNodeTest : public LoadedLayoutTest, public ::testing::WithParamInterface<LoadedRow> {};

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_P(LoadedNodeTest, ANodeOfAnAppendedWindowSitsWhereItsAnchorsSay) {
    const LoadedRow& row = GetParam();
    DeviceFacts::SetScreenSize(1080, row.ScreenHeight);
    Assets::Mount("Test/Window", Window(row));
    // Appended as the window stack appends its windows: under a plain transform, a canvas of its own.
    GameObject* stack = GameObject::Create("Windows");
    GameObject* window = Instantiate("Test/Window", &stack->GetTransform());
    ASSERT_NE(window, nullptr);
    const auto& node = static_cast<const RectTransform&>(window->GetTransform().Find("Holder/Node")->GetTransform());
    ExpectVector(node.AnchoredPosition(), row.Anchored);
    Vector3 corners[4];
    node.GetWorldCorners(corners);
    ExpectVector(Vector2(corners[0]), row.LowerLeft);
    // On the 2400 screen OffScreenLeft has its pivot at 0.72 x 2400 = 1728, so its 170 of height
    // runs from 1643 to 1813.
    ExpectVector(Vector2(corners[2]), row.UpperRight);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, LoadedNodeTest,
    ::testing::Values(
        LoadedRow{{"OffScreenLeft"}, 1920, OffScreenLeft, {-540, 422.4f}, {0, 0}, {-300, 1297.4f}, {0, 1467.4f}},
        LoadedRow{{"OffScreenLeftOnATallScreen"}, 2400, OffScreenLeft, {-540, 422.4f}, {0, 0}, {-300, 1643}, {0, 1813}},
        LoadedRow{{"TopRightCorner"}, 1920, TopRightCorner, {500, 920}, {-40, -40}, {860, 1700}, {1040, 1880}},
        LoadedRow{
            {"TopRightCornerOnATallScreen"}, 2400, TopRightCorner, {500, 920}, {-40, -40}, {860, 2180}, {1040, 2360}},
        LoadedRow{{"TopStrip"}, 1920, TopStrip, {0, 920}, {0, -40}, {240, 1620}, {840, 1880}},
        LoadedRow{{"Centred"}, 1920, Centred, {100, -200}, {100, -200}, {540, 710}, {740, 810}},
        LoadedRow{{"CentredOnATallScreen"}, 2400, Centred, {100, -200}, {100, -200}, {540, 950}, {740, 1050}}),
    CaseName());

TEST_F(LoadedLayoutTest, AFittedWindowSavedAndLoadedAgainKeepsItsLayout) {
    DeviceFacts::SetScreenSize(1080, 2400);
    // The corners stay empty because this test compares the anchored position alone.
    const LoadedRow corner{{"Corner"}, 2400, TopRightCorner, {500, 920}, {-40, -40}, {}, {}};
    Assets::Mount("Test/Window", Window(corner));
    GameObject* window = Instantiate("Test/Window");
    ASSERT_NE(window, nullptr);
    GameObject* copy = Instantiate(*window);
    ASSERT_NE(copy, nullptr);
    const auto& node = static_cast<const RectTransform&>(copy->GetTransform().Find("Holder/Node")->GetTransform());
    // On this screen the live node's local position is (500, 1160). Read as one saved at the
    // reference resolution it would give the copy an anchored y of 1160 - 960 = 200.
    ExpectVector(node.AnchoredPosition(), {-40, -40});
}

}  // namespace
}  // namespace engine
