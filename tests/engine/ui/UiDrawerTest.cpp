#include "engine/ui/UiDrawer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiDrawerTest : public testing::UiFixture {
protected:
    RenderSystem& render = world.System<RenderSystem>();

    Image& MakeImage(const std::string& name, Transform* parent, Color color = Color::White()) {
        RectTransform& rect = MakeRect(name, parent);
        auto* image = rect.GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    const ViewDrawList& Overlay() {
        world.RunFrame(0.02f);
        const DrawFrame& frame = render.Frame();
        EXPECT_GE(frame.ViewCount, 1u);
        return frame.Views[frame.ViewCount - 1];
    }
    std::vector<std::string> Names(const ViewDrawList& list) {
        std::vector<std::string> names;
        for (auto& entry : list.Transparent) names.push_back(render.Frame().Items[entry.Item].Owner->GetGameObject().Name());
        return names;
    }
    const DrawItem& ItemOf(const ViewDrawList& list, const std::string& name) {
        for (auto& entry : list.Transparent) {
            const DrawItem& item = render.Frame().Items[entry.Item];
            if (item.Owner->GetGameObject().Name() == name) return item;
        }
        ADD_FAILURE() << "no draw for " << name;
        return render.Frame().Items.front();
    }
};

TEST_F(UiDrawerTest, CanvasesStackBySortingOrderAndTreesInHierarchyOrder) {
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", -2);
    MakeImage("TopImage", &top.GetTransform());
    Image& back = MakeImage("Back", &bottom.GetTransform());
    MakeImage("Front", &bottom.GetTransform());
    MakeImage("BackChild", &back.GetTransform());
    MakeImage("Hidden", &bottom.GetTransform()).GetGameObject().SetActive(false);
    const ViewDrawList& overlay = Overlay();
    EXPECT_FALSE(overlay.View.ClearColorBuffer);
    EXPECT_EQ(Names(overlay), (std::vector<std::string>{"Back", "BackChild", "Front", "TopImage"}));
    // Screen pixels from the lower left: the projection maps the screen's corners to clip space.
    const Vector3 corner = overlay.View.Projection.MultiplyPoint({1080, 1920, 0});
    EXPECT_NEAR(corner.x, 1, 1e-5f);
    EXPECT_NEAR(corner.y, 1, 1e-5f);
}

TEST_F(UiDrawerTest, GroupsFadeTheirSubtreeAndMasksClipIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeRect("Panel", &canvas.GetTransform(), {540, 960});
    panel.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel.GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    panel.GetGameObject().AddComponent<Image>();
    MakeImage("Faded", &panel, Color(1, 0, 0, 0.5f));
    const ViewDrawList& overlay = Overlay();
    EXPECT_EQ(Names(overlay), std::vector<std::string>{"Faded"});  // the mask's own image is hidden
    const DrawItem& faded = ItemOf(overlay, "Faded");
    EXPECT_FLOAT_EQ(render.Frame().Vertices[faded.FirstVertex].Tint.a, 0.25f);
    ASSERT_TRUE(faded.Clipped);
    // The panel is centred on the screen, half of it each way.
    EXPECT_NEAR(faded.Clip.x, 0.25f, 1e-5f);
    EXPECT_NEAR(faded.Clip.width, 0.5f, 1e-5f);
    EXPECT_NEAR(faded.Clip.y, 0.25f, 1e-5f);
}

TEST_F(UiDrawerTest, FilledImagesShowTheirFillAmount) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& bar = MakeImage("Bar", &canvas.GetTransform());
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    Image& clock = MakeImage("Clock", &canvas.GetTransform());
    clock.SetType(ImageType::Filled);
    clock.SetFillAmount(0.5f);
    clock.SetFillOrigin(2);  // the top
    const ViewDrawList& overlay = Overlay();
    const DrawFrame& frame = render.Frame();
    const DrawItem& barItem = ItemOf(overlay, "Bar");
    float low = 1e9f, high = -1e9f;
    for (std::uint32_t i = 0; i < barItem.VertexCount; ++i) {
        low = std::min(low, frame.Vertices[barItem.FirstVertex + i].Position.x);
        high = std::max(high, frame.Vertices[barItem.FirstVertex + i].Position.x);
    }
    EXPECT_NEAR(high - low, 25, 1e-3f);  // a quarter of 100 pixels, from the left
    EXPECT_NEAR(low, 540 - 50, 1e-3f);
    // Half a turn clockwise from the top covers the right half only.
    const DrawItem& clockItem = ItemOf(overlay, "Clock");
    ASSERT_GT(clockItem.VertexCount, 0u);
    for (std::uint32_t i = 0; i < clockItem.VertexCount; ++i)
        EXPECT_GE(frame.Vertices[clockItem.FirstVertex + i].Position.x, 540 - 1e-3f);
}

TEST_F(UiDrawerTest, TextDrawsAQuadPerVisibleGlyph) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Label", &canvas.GetTransform(), {600, 200});
    auto* text = rect.GetGameObject().AddComponent<Text>();
    text->SetText("Hi <color=red>there</color>");
    text->SetFontSize(40);
    const DrawFrame* frame = &render.Frame();
    const DrawItem* item = &ItemOf(Overlay(), "Label");
    frame = &render.Frame();
    EXPECT_EQ(item->VertexCount, 7u * 6);  // "Hi" and "there"; the space draws nothing
    EXPECT_EQ(frame->Vertices[item->FirstVertex + 2 * 6].Tint, Color::Red());
    EXPECT_TRUE(item->texture);
    text->SetMaxVisibleCharacters(4);
    item = &ItemOf(Overlay(), "Label");
    EXPECT_EQ(item->VertexCount, 3u * 6);
    text->SetLook(TextLook::Outline);
    item = &ItemOf(Overlay(), "Label");
    EXPECT_EQ(item->VertexCount, 3u * 6 * 9);
}

TEST_F(UiDrawerTest, HugeTextIsDrawnAtItsSizeFromCappedGlyphs) {
    // A reference width of 1.2 scales the canvas 900 times: 40 units of text are 36,000 pixels.
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1.2f, 960});
    canvas.SetMatchWidthOrHeight(0);
    RectTransform& rect = MakeRect("Label", &canvas.GetTransform(), {100, 100});
    auto* text = rect.GetGameObject().AddComponent<Text>();
    text->SetText("H");
    text->SetFontSize(40);
    const DrawItem& item = ItemOf(Overlay(), "Label");
    ASSERT_EQ(item.VertexCount, 6u);
    ASSERT_NEAR(canvas.ScaleFactor(), 900, 1);
    float low = 1e30f, high = -1e30f;
    for (std::uint32_t i = 0; i < item.VertexCount; ++i) {
        const float y = render.Frame().Vertices[item.FirstVertex + i].Position.y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // The capital stands about three quarters of the font size tall, in canvas units.
    EXPECT_NEAR((high - low) / canvas.ScaleFactor(), 0.73f * 40, 2);
}

}  // namespace
}  // namespace engine
