/*
 * Runs whole frames over small canvas trees and inspects the draw lists that come out of the
 * render system. A test builds its canvases, runs a frame through Overlay or directly, then looks
 * up views and items by object name and checks order, vertices, tint and clipping. Items, views
 * and vertices live in the render system's current frame, so they are looked up again after each
 * frame that is run. Overlay expects the overlay view to be the last of the frame; canvases drawn
 * by a camera are found through ViewOf instead.
 */
#include "engine/ui/UiDrawer.h"

#include <gtest/gtest.h>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiDrawerTest : public testing::UiFixture {
protected:
    // The world belongs to the base fixture, so it already exists when this reference is bound.
    RenderSystem& render = world.System<RenderSystem>();

    // Gets MakeRect's default of 100 x 100, centred in its parent, which is where the 50s in the
    // expected positions come from.
    Image& MakeImage(const std::string& name, Transform* parent, Color color = Color::White()) {
        RectTransform& rect = MakeRect(name, parent);
        auto* image = rect.GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    // Runs a frame on each call, so changes made since the last one show. If nothing draws as an
    // overlay, the last view is a camera's.
    const ViewDrawList& Overlay() {
        world.RunFrame(0.02f);
        const DrawFrame& frame = render.Frame();
        EXPECT_GE(frame.ViewCount, 1u);
        return frame.Views[frame.ViewCount - 1];
    }
    // The sprite cache goes with the mounts; otherwise a sprite loaded from one test's mount could
    // still be served to the next.
    ~UiDrawerTest() override {
        Assets::ClearMounts();
        Sprite::ClearCache();
    }
    /// The list of the view `camera` sees through.
    const ViewDrawList& ViewOf(const Camera& camera) {
        const DrawFrame& frame = render.Frame();
        // Bounded by the frame's count of views, not by the size of the container.
        for (size_t i = 0; i < frame.ViewCount; ++i)
            if (frame.Views[i].View.camera == &camera) return frame.Views[i];
        ADD_FAILURE() << "no view for " << camera.GetGameObject().Name();
        // A reference has to be returned even after the failure is recorded.
        return frame.Views.front();
    }
    /// The distinct x positions of an item's vertices, lowest first.
    std::vector<float> Xs(const DrawItem& item) {
        // The set sorts and drops repeats. Rounding to hundredths first makes edges shared by
        // neighbouring quads count once and lets the result be compared exactly with whole
        // numbers.
        std::set<float> xs;
        for (std::uint32_t i = 0; i < item.VertexCount; ++i)
            xs.insert(std::round(render.Frame().Vertices[item.FirstVertex + i].Position.x * 100) / 100);
        return {xs.begin(), xs.end()};
    }
    // Follows the order of the transparent list, which is the order of drawing, so comparing names
    // checks what covers what.
    std::vector<std::string> Names(const ViewDrawList& list) {
        std::vector<std::string> names;
        for (auto& entry : list.Transparent)
            names.push_back(render.Frame().Items[entry.Item].Owner->GetGameObject().Name());
        return names;
    }
    // Gives the first item of that name, so the tests use a different name for each object they
    // look up.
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
    // The canvas of order -2 comes first although it was made second. Within it BackChild precedes
    // Front, though made later, because a subtree is finished before the next sibling; the
    // inactive image is missing.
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
    // The image's own alpha times the group's: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(render.Frame().Vertices[faded.FirstVertex].Tint.a, 0.25f);
    ASSERT_TRUE(faded.Clipped);
    // The panel is centred on the screen, half of it each way.
    EXPECT_NEAR(faded.Clip.x, 0.25f, 1e-5f);
    // The clip is a fraction of the view: 540 of 1080 pixels is 0.5, starting at 270 / 1080 =
    // 0.25.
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
    // The extent is taken over all the vertices, so the test doesn't depend on their order.
    float low = 1e9f, high = -1e9f;
    for (std::uint32_t i = 0; i < barItem.VertexCount; ++i) {
        low = std::min(low, frame.Vertices[barItem.FirstVertex + i].Position.x);
        high = std::max(high, frame.Vertices[barItem.FirstVertex + i].Position.x);
    }
    EXPECT_NEAR(high - low, 25, 1e-3f);  // a quarter of 100 pixels, from the left
    EXPECT_NEAR(low, 540 - 50, 1e-3f);
    // Half a turn clockwise from the top covers the right half only.
    const DrawItem& clockItem = ItemOf(overlay, "Clock");
    // Without a vertex the loop below would pass having checked nothing.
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
    // Taken again because Overlay has run a frame since the line above.
    frame = &render.Frame();
    EXPECT_EQ(item->VertexCount, 7u * 6);  // "Hi" and "there"; the space draws nothing
    // Six vertices a quad, so this is the first vertex of the third quad, the "t" where the colour
    // tag begins.
    EXPECT_EQ(frame->Vertices[item->FirstVertex + 2 * 6].Tint, Color::Red());
    EXPECT_TRUE(item->texture);
    text->SetMaxVisibleCharacters(4);
    item = &ItemOf(Overlay(), "Label");
    // The limit counts the space: "Hi t" is four characters but three quads.
    EXPECT_EQ(item->VertexCount, 3u * 6);
    text->SetLook(TextLook::Outline);
    item = &ItemOf(Overlay(), "Label");
    // The outline look draws nine quads for each glyph.
    EXPECT_EQ(item->VertexCount, 3u * 6 * 9);
}

TEST_F(UiDrawerTest, HugeTextIsDrawnAtItsSizeFromCappedGlyphs) {
    // A reference width of 1.2 scales the canvas 900 times: 40 units of text are 36,000 pixels.
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1.2f, 960});
    // The scale comes from the width alone, 1080 / 1.2 = 900; the height would give 1920 / 960 =
    // 2.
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

TEST_F(UiDrawerTest, NestedCanvasesThatOverrideSortingDrawAtTheirOwnOrder) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage("Panel", &canvas.GetTransform());
    Image& popup = MakeImage("Popup", &panel.GetTransform());
    auto* nested = popup.GetGameObject().AddComponent<Canvas>();
    // Without this the popup would draw in hierarchy order, between Panel and Later.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(3);
    MakeImage("PopupChild", &popup.GetTransform());
    MakeImage("Later", &canvas.GetTransform());
    MakeImage("Above", &MakeCanvas("Above", 2).GetTransform());
    // The nested canvas takes its own object's image and its child with it: order 3 puts both over
    // Above at 2, though they sit inside a canvas of order 0.
    EXPECT_EQ(Names(Overlay()), (std::vector<std::string>{"Panel", "Later", "Above", "Popup", "PopupChild"}));
}

TEST_F(UiDrawerTest, SlicedImagesKeepTheirSpritesBordersAtTheCanvasScale) {
    // 16 pixel borders of a sprite of 200 pixels a unit: 8 canvas units at the reference 100.
    Assets::Mount("Test/Panel",
                  R"({"_texture": "Sprites/Square", "_pixelsPerUnit": 200, "_border": [16, 16, 16, 16]})");
    Canvas& canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage("Panel", &canvas.GetTransform());
    panel.SetSprite("Test/Panel");
    panel.Rect().SetSizeDelta({200, 100});
    panel.SetType(ImageType::Sliced);
    const DrawItem* item = &ItemOf(Overlay(), "Panel");
    // Three columns by three rows of quads.
    EXPECT_EQ(item->VertexCount, 9u * 6);
    EXPECT_EQ(item->texture, Sprite::Load("Test/Panel")->texture.get());
    // The panel is 200 wide about 540, so it runs from 440 to 640, with 8 taken off each end for
    // the borders.
    EXPECT_EQ(Xs(*item), (std::vector<float>{440, 448, 632, 640}));

    panel.SetFillCenter(false);
    canvas.SetReferencePixelsPerUnit(400);  // twice as big
    item = &ItemOf(Overlay(), "Panel");
    // The middle quad is gone. The inner edges still show up in the positions below because the
    // quads of the frame share them.
    EXPECT_EQ(item->VertexCount, 8u * 6);
    // The borders are now 16 / 200 x 400 = 32 units wide.
    EXPECT_EQ(Xs(*item), (std::vector<float>{440, 472, 608, 640}));

    panel.SetType(ImageType::Tiled);  // the middle, 32 units, repeats every 64 - 32 units of the sprite's
    // Turned back on, as the tiles to be checked fill the middle.
    panel.SetFillCenter(true);
    item = &ItemOf(Overlay(), "Panel");
    // From 472 the tiles step by 64 to 536 and 600; the last one is cut to the 8 units left before
    // the right border at 608.
    EXPECT_EQ(Xs(*item), (std::vector<float>{440, 472, 536, 600, 608, 640}));

    panel.SetType(ImageType::Simple);
    // The borders no longer matter, and the whole sprite is one quad.
    EXPECT_EQ(ItemOf(Overlay(), "Panel").VertexCount, 6u);
}

TEST_F(UiDrawerTest, ACameraCanvasIsDrawnByItsCameraOnItsPlaneAmongTheScene) {
    Camera& camera = MakeCamera("Camera", {0, 0, -10});
    camera.SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
    Camera& other = MakeCamera("Other", {0, 0, -10});
    // Sees the same scene from the same place, which shows that a canvas given to one camera stays
    // out of the other's view.
    other.SetDepth(-1);
    Canvas& canvas = MakeCameraCanvas("Canvas", camera, 5);
    // The canvas spans the camera's half of the screen, 540 x 1920, so this is half of it each
    // way.
    RectTransform& masked = MakeRect("Masked", &canvas.GetTransform(), {270, 960});
    masked.GetGameObject().AddComponent<Mask>();
    Image& back = MakeImage("Back", &masked);
    MakeImage("Front", &back.GetTransform());
    auto sprite = [&](const char* name, float z) {
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->GetTransform().SetPosition({0, 0, z});
        auto image = std::make_shared<Sprite>();
        image->texture = Texture2D::White();
        renderer->SetSprite(image);
        return renderer;
    };
    sprite("Far", 0);
    SpriteRenderer* nearer = sprite("Near", -8);

    // ViewOf runs no frame of its own, so one is run here and both cameras are read from it.
    world.RunFrame(0.02f);
    // At equal sorting order the farther is drawn first: Far is 10 from the camera, the canvas 5
    // and Near 2. The canvas's two images stay together in hierarchy order.
    EXPECT_EQ(Names(ViewOf(camera)), (std::vector<std::string>{"Far", "Back", "Front", "Near"}));
    EXPECT_EQ(Names(ViewOf(other)), (std::vector<std::string>{"Far", "Near"}));
    const ViewDrawList& last = render.Frame().Views[render.Frame().ViewCount - 1];
    EXPECT_NE(last.View.camera, nullptr) << "no overlay view without overlay draws";

    // The camera shows the canvas's pixels where they are on the screen, at its plane.
    const DrawItem& item = ItemOf(ViewOf(camera), "Back");
    EXPECT_FALSE(item.Overlay);
    for (std::uint32_t i = 0; i < item.VertexCount; ++i) {
        const Vector3 seen = camera.WorldToScreenPoint(render.Frame().Vertices[item.FirstVertex + i].Position);
        // The camera's half starts at 540 and is 540 wide, so its middle is 810; each vertex of
        // the 100 wide image is 50 to one side of it.
        EXPECT_NEAR(std::abs(seen.x - 810), 50, 1e-2f);
        EXPECT_NEAR(std::abs(seen.y - 960), 50, 1e-2f);
        EXPECT_NEAR(seen.z, 5, 1e-3f);
    }
    // Clipped to the mask's middle half of the camera's half of the screen.
    ASSERT_TRUE(item.Clipped);
    EXPECT_NEAR(item.Clip.x, 0.25f, 1e-5f);
    EXPECT_NEAR(item.Clip.width, 0.5f, 1e-5f);

    // A higher sorting order draws over the nearer scene; without its camera it is an overlay.
    canvas.SetSortingOrder(1);
    world.RunFrame(0.02f);
    // Sorting order counts before distance, so Near, at order 0, now falls behind the canvas
    // although it is closer.
    EXPECT_EQ(Names(ViewOf(camera)), (std::vector<std::string>{"Far", "Near", "Back", "Front"}));
    nearer->SetSortingOrder(2);
    world.RunFrame(0.02f);
    EXPECT_EQ(Names(ViewOf(camera)).back(), "Near");
    camera.SetEnabled(false);
    // The canvas is not lost with its camera: its images move to the overlay view, which is last
    // in the frame again.
    EXPECT_EQ(Names(Overlay()), (std::vector<std::string>{"Back", "Front"}));
    EXPECT_TRUE(ItemOf(Overlay(), "Back").Overlay);
}

TEST_F(UiDrawerTest, RenderersInsideACanvasAreDrawnWithItAtTheirSortingGroupsOrder) {
    Canvas& low = MakeCanvas("Low", 2);
    Canvas& high = MakeCanvas("High", 4);
    RectTransform& card = MakeRect("Card", &low.GetTransform(), {300, 400});
    MakeImage("CardImage", &card);
    MakeImage("Cover", &high.GetTransform());
    GameObject* butterfly = GameObject::Create("Butterfly");
    // The local position is kept and not the world one, so the butterfly lands at the card's
    // centre.
    butterfly->GetTransform().SetParent(&card, false);
    butterfly->GetTransform().SetLocalScale({50, 50, 50});
    auto* group = butterfly->AddComponent<SortingGroup>();
    // Lies between the two canvases' orders, 2 and 4.
    group->SetSortingOrder(3);
    auto wing = [&](const char* name, int order) {
        GameObject* part = GameObject::Create(name);
        part->GetTransform().SetParent(&butterfly->GetTransform(), false);
        auto* renderer = part->AddComponent<SpriteRenderer>();
        auto image = std::make_shared<Sprite>();
        image->texture = Texture2D::White();
        renderer->SetSprite(image);
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // Larger than any canvas order here, and added before the lower one, so the result shows that
    // these orders count inside the group alone.
    wing("Body", 41);
    wing("Wing", 40);
    const ViewDrawList& overlay = Overlay();
    // Above its canvas, below the canvas over it; the group's members by their own orders.
    EXPECT_EQ(Names(overlay), (std::vector<std::string>{"CardImage", "Wing", "Body", "Cover"}));
    const DrawItem& body = ItemOf(overlay, "Body");
    EXPECT_TRUE(body.Overlay);
    // The item carries the group's order, not the renderer's own 41.
    EXPECT_EQ(body.SortingOrder, 3);
    // Drawn where the card is, in screen pixels, at its scale.
    EXPECT_NEAR(body.Model.GetPosition().x, 540, 1e-3f);
    EXPECT_NEAR(body.Model.GetPosition().y, 960, 1e-3f);
    group->SetEnabled(false);
    // Keeps its place in the world, so what changes for the drawer is the parent and not the
    // position.
    butterfly->GetTransform().SetParent(nullptr, true);
    world.RunFrame(0.02f);
    EXPECT_EQ(Names(Overlay()), (std::vector<std::string>{"CardImage", "Cover"})) << "out of the canvas: the scene's";
}

}  // namespace
}  // namespace engine
