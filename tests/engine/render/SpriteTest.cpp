/*
 * Checks loading a sprite by path: from a JSON that names its texture and fields, from a bare
 * image with default fields, and from a path that holds nothing.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

class SpriteTest : public ::testing::Test {
protected:
    void TearDown() override {
        Assets::ClearMounts();
        // The cache outlives a test, so sprites loaded from its mounts must go too.
        Sprite::ClearCache();
    }
};

TEST_F(SpriteTest, AnImagePathTakesTheFieldsOfTheJsonBesideIt) {
    Assets::Mount("Test/Panel", R"({"_texture": "Sprites/Square", "_pixelsPerUnit": 200, "_border": [12, 8, 12, 4]})");
    const std::shared_ptr<const Sprite> panel = Sprite::Load("Test/Panel");
    ASSERT_TRUE(panel && panel->texture);
    EXPECT_EQ(panel->texture->Width(), 64);
    EXPECT_EQ(panel->PixelsPerUnit, 200);
    EXPECT_EQ(panel->Border, Vector4(12, 8, 12, 4));
    // A second load returns the same object.
    EXPECT_EQ(Sprite::Load("Test/Panel"), panel);

    // Without a JSON: the image at that path, no border.
    const std::shared_ptr<const Sprite> square = Sprite::Load("Sprites/Square");
    ASSERT_TRUE(square && square->texture);
    EXPECT_EQ(square->Border, Vector4());
    EXPECT_EQ(square->PixelsPerUnit, 100);

    const std::shared_ptr<const Sprite> missing = Sprite::Load("Test/Nowhere");
    // A missing image still gives a sprite, so callers test its texture.
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->texture);
}

}  // namespace
}  // namespace engine
