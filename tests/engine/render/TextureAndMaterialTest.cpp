/*
 * Covers textures and materials on the CPU side. Images are mounted in memory, loaded by path and
 * compared pixel by pixel; materials are checked for their named properties, for the private copy
 * a renderer makes, and for sharing when read from JSON. Mounts and the texture cache belong to
 * the process, so the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class TextureAndMaterialTest : public ::testing::Test {
protected:
    void TearDown() override {
        Assets::ClearMounts();
        Texture2D::ClearCache();
    }
};

TEST_F(TextureAndMaterialTest, PixelsWrittenOneByOneSurviveAPngRoundTrip) {
    // At 64 pixels a side, x * 4 and y * 4 reach at most 252 and fit a byte. No two pixels are
    // alike, so a flipped or shifted image cannot pass.
    Texture2D texture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture.SetPixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 7, 255});
    texture.SetPixel(64, 0, {1, 1, 1, 1});  // outside: ignored
    // Reads outside are clamped to the nearest edge, here x 99 to 63 and y -5 to 0, whereas writes
    // outside do nothing.
    EXPECT_EQ(texture.GetPixel(99, -5), texture.GetPixel(63, 0));

    Assets::Mount("Images/Gradient", PngFile::Encode(texture.Pixels(), 64, 64), ".png");
    auto loaded = Texture2D::Load("Images/Gradient");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, "Gradient");
    EXPECT_EQ(loaded->Width(), 64);
    EXPECT_EQ(loaded->Pixels(), texture.Pixels());  // bottom row first on both sides
    EXPECT_EQ(Texture2D::Load("Images/Gradient"), loaded);
    EXPECT_EQ(Texture2D::PathOf(*loaded), "Images/Gradient");
}

TEST_F(TextureAndMaterialTest, AMissingOrBrokenImageIsLoggedOnce) {
    Assets::Mount("Images/Broken", "not a png", ".png");
    LogCapture log;
    // The second round fails again but must add nothing to the log.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Texture2D::Load("Images/Broken"));
        EXPECT_FALSE(Texture2D::Load("Images/Missing"));
    }
    EXPECT_EQ(log.Count("Images/Broken"), 1);
    EXPECT_EQ(log.Count("Images/Missing"), 1);
}

TEST_F(TextureAndMaterialTest, NamedPropertiesAndTheMainColour) {
    Material material("Unlit", Color::Red());
    material.SetFloat("_Glow", 0.5f);
    // This name reaches the material's main colour and replaces the red given above, while other
    // names are stored as separate properties.
    material.SetColor("_Color", Color::Green());
    material.SetColor("_Rim", Color::Blue());
    material.SetVector("_Wave", {1, 2, 3, 4});
    EXPECT_EQ(material.color, Color::Green());
    EXPECT_EQ(material.GetColor("_Rim"), Color::Blue());
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.5f);
    // The second argument is returned when the property does not exist.
    EXPECT_FLOAT_EQ(material.GetFloat("_None", 9), 9);
    EXPECT_EQ(material.GetVector("_Wave").w, 4);
    EXPECT_TRUE(material.HasProperty("_Rim"));
    EXPECT_FALSE(material.HasProperty("_None"));
}

TEST_F(TextureAndMaterialTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    World world;
    auto shared = std::make_shared<Material>("Lit", Color::White());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call gives this renderer a copy of the shared material; later calls return that
    // same copy.
    Material* own = a->GetMaterial();
    own->color = Color::Red();
    EXPECT_EQ(a->GetMaterial(), own);  // copied once only
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->SharedMaterial(), shared.get());
    // The separation holds both ways: a later change to the shared material does not reach the
    // copy.
    shared->color = Color::Blue();
    EXPECT_EQ(own->color, Color::Red());
}

TEST_F(TextureAndMaterialTest, MaterialsReadFromAPathAreSharedAndInlineOnesAreNot) {
    Assets::Mount("Materials/Grass", R"({"_shader": "Unlit", "_color": [0, 1, 0, 1], "_floats": {"_Glow": 2}})");
    ReadContext ctx;
    std::shared_ptr<Material> first, second, inline_;
    // A JSON string is taken as a path and both reads give one object; a JSON object describes a
    // material in place.
    ReadValue(Json("Materials/Grass"), first, ctx);
    ReadValue(Json("Materials/Grass"), second, ctx);
    ReadValue(Json::parse(R"({"_renderQueue": 3000})"), inline_, ctx);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Shader, "Unlit");
    EXPECT_EQ(first->color, Color::Green());
    EXPECT_FLOAT_EQ(first->GetFloat("_Glow"), 2);
    ASSERT_TRUE(inline_);
    EXPECT_TRUE(inline_->IsTransparent());
}

}  // namespace
}  // namespace engine
