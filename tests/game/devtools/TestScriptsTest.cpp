// The development trials: the burn painting on the fruit through a ray hit's second texture
// coordinate, its fading, and the fruit kinds' drop-down.

#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "game/devtools/TestBurner.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace {

// Loads the burner's scene, marks its texture by a pointer press or by a direct call of Burn, and
// reads the result back from the pixels. Burner() has to come before ScreenOf, which projects
// through the main camera of the loaded scene. Two measures are used: Black counts the cells that
// are still almost opaque, while the fading checks look for any alpha left in the texture. Between
// them they tell a fresh mark, a fading one and none at all.
class TestScriptsTest : public DevtoolsTest::Fixture {
protected:
    TestBurner& Burner() {
        engine::Scenes::LoadScene("DevelopmentBurner");
        RunFrames(3);
        TestBurner* burner = engine::FindObjectOfType<TestBurner>();
        EXPECT_NE(burner, nullptr);
        return *burner;
    }
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static int Black(const TestBurner& burner) {
        int black = 0;
        for (int x = 0; x < burner.Width(); ++x)
            for (int y = 0; y < burner.Height(); ++y) black += burner.ColorTo(x, y).a > 0.99f;
        return black;
    }
};

TEST_F(TestScriptsTest, TheBurnerLaysItsTextureOverTheFruit) {
    TestBurner& burner = Burner();
    ASSERT_NE(burner.Texture(), nullptr);
    EXPECT_EQ(burner.Width(), 64);
    // The texture starts white and fully transparent, so the fruit shows unchanged until something
    // is burnt.
    EXPECT_EQ(burner.Texture()->GetPixel(5, 5), engine::Color32(255, 255, 255, 0));
    ASSERT_NE(burner.Render(), nullptr);
    const auto& materials = burner.Render()->SharedMaterials();
    // The fruit keeps its own material at index 0, and the burn texture lies over it in the
    // second.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1]->mainTexture, burner.Texture());
}

TEST_F(TestScriptsTest, AHeldPressOnTheFruitBurnsASquareThatFadesAway) {
    TestBurner& burner = Burner();
    Feed(engine::InputEvent::PointerDown(ScreenOf({0.8f, 0.2f, -0.8f})));
    RunFrames(2);
    EXPECT_EQ(Black(burner), 16) << "a 4 x 4 square at the hit's second texture coordinate";
    RunFrames(10);
    EXPECT_EQ(Black(burner), 16) << "held, it stays black";
    Feed(engine::InputEvent::PointerUp(ScreenOf({0.8f, 0.2f, -0.8f})));
    RunFrames(1);
    // After two seconds the square has dropped below the 0.99 that Black counts but still has some
    // alpha. Six more seconds bring the time since the release to about eight, past the end of the
    // fading.
    RunFor(2);
    EXPECT_EQ(Black(burner), 0);
    bool marked = false;
    for (const auto& pixel : burner.Texture()->Pixels()) marked |= pixel.a > 0;
    EXPECT_TRUE(marked) << "fading, not gone";
    RunFor(6);
    for (const auto& pixel : burner.Texture()->Pixels()) ASSERT_EQ(pixel.a, 0) << "faded in about 6 s";
}

TEST_F(TestScriptsTest, APressBesideTheFruitBurnsNothing) {
    TestBurner& burner = Burner();
    Feed(engine::InputEvent::PointerDown(ScreenOf({3.5f, 3.5f, 0})));
    RunFrames(3);
    EXPECT_EQ(Black(burner), 0);
}

TEST_F(TestScriptsTest, TheSquareStaysInsideTheGridAndOffItsFirstRowAndColumn) {
    TestBurner& burner = Burner();
    struct Case {
        int U, V, Painted;
    };
    // The counts fit a square from U - 2 to U + 1, likewise in V, cut to 1..63. At 0 only cell 1
    // remains, giving 1 x 1; at 1 cells 1 and 2, giving 2 x 4 = 8; at 63 cells 61 to 63, giving 3
    // x 3 = 9; at 64 cells 62 and 63, again 8. At 30 nothing is cut.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 10, 8}, Case{63, 63, 9}, Case{64, 30, 8}, Case{30, 30, 16}}) {
        // Long enough for the square of the case before to fade, so that each count starts from 0.
        RunFor(8);
        ASSERT_EQ(Black(burner), 0);
        burner.Burn(c.U, c.V);
        EXPECT_EQ(Black(burner), c.Painted) << c.U << "," << c.V;
        for (int i = 0; i < 64; ++i) {
            EXPECT_LT(burner.ColorTo(0, i).a, 0.99f);
            EXPECT_LT(burner.ColorTo(i, 0).a, 0.99f);
        }
        RunFor(0.1);
    }
}

TEST_F(TestScriptsTest, TheFruitListGetsTheFruitKindsAfterItsOwnOptions) {
    engine::Scenes::LoadScene("DevelopmentBurner");
    // No frame runs after the load, so the list must already be filled by then. The whole list is
    // compared, order included.
    auto* list = engine::FindObjectOfType<engine::Dropdown>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> options;
    for (const auto& option : list->Options()) options.push_back(option.Text);
    EXPECT_EQ(options, (std::vector<std::string>{"Fruit", "Apple", "Melon", "Pumpkin", "Watermelon", "Banana", "Cherry",
                                                 "Pear", "PineApple", "Potato", "Strawberry"}));
}

}  // namespace
