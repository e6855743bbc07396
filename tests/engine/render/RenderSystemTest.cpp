/*
 * Runs whole frames through the render system and inspects the draw frame that results: which
 * items reach each view's opaque and transparent lists, in what order, and with what matrix, tint
 * and vertices. Tests put objects in the fixture's world, advance it in steps of 0.02 seconds,
 * then follow the indexes in a view's lists to the frame's items. The backend in use is the null
 * one, so no GPU is needed. Frames reuse their storage, so anything wanted from one frame must be
 * read before the next is run.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    World world;
    // Must stay below world: members are initialised in declaration order, and this reference is
    // taken from it.
    RenderSystem& render = world.System<RenderSystem>();
    // Half-transparent material placed in the transparent queue, so that whatever uses it is
    // expected in a view's Transparent list.
    std::shared_ptr<Material> glass = [] {
        auto m = std::make_shared<Material>("Unlit", Color(1, 1, 1, 0.5f));
        m->RenderQueue = Material::TransparentQueue;
        return m;
    }();

    // Makes a drawable unit cube: the filter supplies the mesh and the renderer the material.
    // Without a material argument each box gets a new default one, so changing one box's material
    // cannot affect another.
    MeshRenderer* Box(const char* name, Vector3 position, std::shared_ptr<Material> material = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material ? material : std::make_shared<Material>());
        return renderer;
    }
    // Makes a sprite whose image is 100 by 50 pixels; the pivot test relies on that size for its
    // texture coordinates. The sorting order and z are set separately so that a test can put them
    // in conflict.
    SpriteRenderer* Sprite2D(const char* name, int order, float z = 0) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition({0, 0, z});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        auto image = std::make_shared<engine::Sprite>();
        image->texture = std::make_shared<Texture2D>(100, 50);
        sprite->SetSprite(image);
        sprite->SetSortingOrder(order);
        return sprite;
    }
    // Advances the world one step and checks that the frame reached the null backend. The time
    // step is real to the scene: particles age and trails lose points on each call. EXPECT is used
    // because gtest's ASSERT macros only work in functions that return void.
    const DrawFrame& Frame() {
        world.RunFrame(0.02f);
        const auto* backend = dynamic_cast<NullRenderBackend*>(&render.Backend());
        EXPECT_TRUE(backend && backend->LastFrame());
        return render.Frame();
    }
    // Turns draw entries into object names, in drawing order. An entry holds only an index, which
    // is looked up in the render system's current frame, so the entries must come from the latest
    // frame run.
    std::vector<std::string> Names(const std::vector<ViewDrawList::Entry>& entries) {
        std::vector<std::string> names;
        for (auto& entry : entries) names.push_back(render.Frame().Items[entry.Item].Owner->GetGameObject().Name());
        return names;
    }
};

TEST_F(RenderSystemTest, OpaqueFrontToBackThenBlendedBackToFront) {
    // The solid boxes are created farthest first, so creation order alone would give FarSolid,
    // NearSolid and fail. The two glass boxes must come out the other way round, the one at z 4
    // before the one at z 2, so that the nearer blends over the farther.
    Box("FarSolid", {0, 0, 5});
    Box("NearSolid", {0, 0, 1});
    Box("FarGlass", {0, 0, 4}, glass);
    Box("NearGlass", {0, 0, 2}, glass);
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.ViewCount, 1u);
    EXPECT_EQ(Names(frame.Views[0].Opaque), (std::vector<std::string>{"NearSolid", "FarSolid"}));
    EXPECT_EQ(Names(frame.Views[0].Transparent), (std::vector<std::string>{"FarGlass", "NearGlass"}));
}

TEST_F(RenderSystemTest, SortingOrderStacksSpritesWhateverTheirDepth) {
    // Depth alone would draw the sprite at z 3 first and the one at z -3 last, the exact reverse
    // of the expected result, so only the sorting order can produce it.
    Sprite2D("Top", 5, 3);
    Sprite2D("Bottom", -1, -3);
    Sprite2D("Middle", 0, 0);
    EXPECT_EQ(Names(Frame().Views[0].Transparent), (std::vector<std::string>{"Bottom", "Middle", "Top"}));
}

TEST_F(RenderSystemTest, ViewsDrawInDepthOrderAndCullByLayer) {
    Box("Default", {0, 0, 1});
    Box("Ui", {0, 1, 1})->GetGameObject().SetLayer(5);
    RenderView ui = RenderView::Orthographic({0, 0}, 5, 0.5f);
    ui.Depth = 10;
    ui.CullingMask = 1u << 5;
    RenderView main = RenderView::Orthographic({0, 0}, 5, 0.5f);
    // Every layer but 5, the complement of the other view's mask, so each box shows up in exactly
    // one view.
    main.CullingMask = ~(1u << 5);
    // The view with depth 10 is listed first on purpose: the frame must put the one left at depth
    // 0 ahead of it.
    render.FallbackViews() = {ui, main};
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.ViewCount, 2u);
    EXPECT_EQ(frame.Views[0].View.Depth, 0);
    EXPECT_EQ(Names(frame.Views[0].Opaque), std::vector<std::string>{"Default"});
    EXPECT_EQ(Names(frame.Views[1].Opaque), std::vector<std::string>{"Ui"});
}

TEST_F(RenderSystemTest, CamerasGiveTheViewsInDepthOrderAndTheFallbackStandsDown) {
    Box("Default", {0, 0, 1});
    Box("Ui", {0, 1, 1})->GetGameObject().SetLayer(5);
    // One fallback view is set up, yet the frame must hold two: the cameras replace the fallback
    // instead of adding to it.
    render.FallbackViews() = {RenderView::Orthographic({0, 0}, 1, 1)};
    // Created before the main camera but given the greater depth, so it has to be moved to second
    // place.
    auto* overlay = GameObject::Create("UiCamera")->AddComponent<Camera>();
    overlay->SetDepth(3);
    overlay->SetCullingMask(1 << 5);
    // Clears depth but not colour: the overlay keeps the picture already drawn beneath it, and
    // nothing in that picture can hide its boxes.
    overlay->SetClearFlags(CameraClearFlags::Depth);
    auto* main = GameObject::Create("MainCamera")->AddComponent<Camera>();
    main->GetTransform().SetPosition({0, 0, -10});
    main->SetCullingMask(~(1 << 5));
    main->SetBackgroundColor(Color::Black());
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.ViewCount, 2u);
    const RenderView& first = frame.Views[0].View;
    EXPECT_EQ(first.View, main->WorldToCameraMatrix());
    EXPECT_EQ(first.Projection, main->ProjectionMatrix());
    EXPECT_EQ(first.ClearColor, Color::Black());
    EXPECT_TRUE(first.ClearColorBuffer);
    EXPECT_NEAR(frame.Views[0].Opaque[0].Distance, 11, 1e-4f);  // the box at z 1, seen from z -10
    EXPECT_EQ(Names(frame.Views[0].Opaque), std::vector<std::string>{"Default"});
    EXPECT_FALSE(frame.Views[1].View.ClearColorBuffer);
    EXPECT_TRUE(frame.Views[1].View.ClearDepthBuffer);
    EXPECT_EQ(Names(frame.Views[1].Opaque), std::vector<std::string>{"Ui"});
    main->SetEnabled(false);
    overlay->SetEnabled(false);
    EXPECT_EQ(Frame().ViewCount, 1u);  // the fallback again
}

TEST_F(RenderSystemTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    MeshRenderer* disabled = Box("Disabled", {0, 0, 1});
    MeshRenderer* inactive = Box("Inactive", {0, 0, 2});
    MeshRenderer* destroyed = Box("Destroyed", {0, 0, 3});
    Box("Shown", {0, 0, 4});
    disabled->SetEnabled(false);
    inactive->GetGameObject().SetActive(false);
    // The count is read only after a frame has been run, which gives the destruction time to take
    // effect. The disabled and the inactive renderer drop out of the count as well, leaving one.
    Destroy(&destroyed->GetGameObject());
    world.RunFrame(0.02f);
    EXPECT_EQ(render.RendererCount(), 1);
    EXPECT_EQ(Names(Frame().Views[0].Opaque), std::vector<std::string>{"Shown"});
    // Switching it back on is enough to return it to the next frame, next to Shown.
    disabled->SetEnabled(true);
    EXPECT_EQ(Frame().Views[0].Opaque.size(), 2u);
}

TEST_F(RenderSystemTest, SeveralMaterialsGiveSeveralDraws) {
    MeshRenderer* box = Box("Box", {0, 0, 1});
    // One mesh with two materials gives two items. The red one is opaque and the glass one
    // blended, so each list receives one of them.
    box->SetSharedMaterials({std::make_shared<Material>("Lit", Color::Red()), glass});
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.Views[0].Opaque.size(), 1u);
    ASSERT_EQ(frame.Views[0].Transparent.size(), 1u);
    EXPECT_EQ(frame.Items[frame.Views[0].Opaque[0].Item].Tint, Color::Red());
}

TEST_F(RenderSystemTest, ASteadySceneReusesTheFramesStorage) {
    for (int i = 0; i < 20; ++i) Box("Box", {0, 0, static_cast<float>(i)});
    // The boxes draw shared meshes; the line is what puts vertices in the frame's own vertex
    // buffer, so that its address can be compared too.
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // The first frame lets the vectors grow to the size of the scene. Only then are their
    // addresses taken, and they stay the same as long as refilling never reallocates.
    Frame();
    const DrawItem* items = render.Frame().Items.data();
    const DynamicVertex* vertices = render.Frame().Vertices.data();
    const ViewDrawList::Entry* opaque = render.Frame().Views[0].Opaque.data();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(render.Frame().Items.data(), items);
    EXPECT_EQ(render.Frame().Vertices.data(), vertices);
    EXPECT_EQ(render.Frame().Views[0].Opaque.data(), opaque);
}

TEST_F(RenderSystemTest, SpritesSitOnTheirPivotAndShowTheirArea) {
    SpriteRenderer* sprite = Sprite2D("Sprite", 0);
    auto image = std::make_shared<engine::Sprite>(*sprite->GetSprite());
    // The right half of the 100 by 50 texture: x is 50 / 100 = 0.5, the width 50 / 100 = 0.5 and
    // the height 50 / 50 = 1, which is the UvRect expected below.
    image->Area = {50, 0, 50, 50};
    // Puts the area's lower left corner on the object's position. The model matrix must therefore
    // take the unit quad's corner (-0.5, -0.5) to (0, 0) and (0.5, 0.5) to (0.5, 0.5).
    image->Pivot = {0, 0};
    sprite->SetSprite(image);
    sprite->color = Color::Red();
    const DrawFrame& frame = Frame();
    const DrawItem& item = frame.Items[frame.Views[0].Transparent[0].Item];
    EXPECT_EQ(item.UvRect, Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(item.Tint, Color::Red());
    // A 50-pixel square at 100 pixels a unit, its corner at the origin.
    const Vector3 corner = item.Model.MultiplyPoint3x4({-0.5f, -0.5f, 0});
    const Vector3 opposite = item.Model.MultiplyPoint3x4({0.5f, 0.5f, 0});
    EXPECT_NEAR(corner.Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(opposite.x, 0.5f, 1e-5f);
    EXPECT_NEAR(opposite.y, 0.5f, 1e-5f);
}

TEST_F(RenderSystemTest, LinesBecomeStripsOfTheirWidthAndColour) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    // Half of the width lies on each side of the line, so the first segment, which runs along x,
    // has its edges at y = 0.25 and y = -0.25. The check takes the absolute value because either
    // edge may come first.
    line->StartWidth = line->EndWidth = 0.5f;
    line->StartColor = Color::Red();
    line->EndColor = Color::Blue();
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.Views[0].Opaque.size(), 1u);
    const DrawItem& item = frame.Items[frame.Views[0].Opaque[0].Item];
    ASSERT_EQ(item.VertexCount, 12u);  // two segments
    const DynamicVertex& first = frame.Vertices[item.FirstVertex];
    EXPECT_NEAR(std::abs(first.Position.y), 0.25f, 1e-5f);
    EXPECT_EQ(first.Tint, Color::Red());
    // Closing the loop adds a segment from the last point back to the first: three segments of six
    // vertices make 18, against 12 for two.
    line->Loop = true;
    const DrawFrame& looped = Frame();
    EXPECT_EQ(looped.Items[looped.Views[0].Opaque[0].Item].VertexCount, 18u);
}

TEST_F(RenderSystemTest, TrailsFollowTheObjectAndForgetOldPoints) {
    GameObject* comet = GameObject::Create("Comet");
    auto* trail = comet->AddComponent<TrailRenderer>();
    // Five frames' worth of time. The four moves below take less than that, so all four of their
    // points are still there when counted.
    trail->Time = 0.1f;
    for (int i = 0; i < 4; ++i) {
        comet->GetTransform().SetPosition({i * 1.0f, 0, 0});
        world.RunFrame(0.02f);
    }
    EXPECT_EQ(trail->PointCount(), 4);
    // Ten frames are 0.2 seconds, twice the trail's time. A trail at rest keeps a single point and
    // neither empties nor piles up points in one place.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);  // standing still, the old points expire
    EXPECT_EQ(trail->PointCount(), 1);
}

TEST_F(RenderSystemTest, ParticlesEmitAtTheirRateUpToTheirMaximumAndDie) {
    auto* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    particles->EmissionRate = 100;
    particles->StartLifetime = 0.5f;
    particles->MaxParticles = 30;
    // Ten frames of 0.02 seconds at 100 a second give 20 particles.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(particles->ParticleCount(), 20);
    // The rate alone would bring the total to 40, so the maximum of 30 is what holds it. The
    // oldest particle is at most 0.4 seconds old here, short of its 0.5 second lifetime, so no
    // death affects the count.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(particles->ParticleCount(), 30);
    // Each particle is a quad of two triangles, six vertices. This call runs one more step, to
    // 0.42 seconds, still before the first particle dies.
    EXPECT_EQ(Frame().Items.back().VertexCount, 30u * 6);
    particles->Stop();
    // Thirty frames are 0.6 seconds, longer than any particle lives. Stopping ends emission only;
    // the living particles run out their time.
    for (int i = 0; i < 30; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
    // Works on a stopped system, and the count changes at once without a frame being run.
    particles->Emit(5);
    EXPECT_EQ(particles->ParticleCount(), 5);
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(RenderSystemTest, AnOutlineOfWidthZeroIsHidden) {
    MeshRenderer* box = Box("Box", {0, 0, 1});
    auto* outline = box->GetGameObject().AddComponent<Outline>();
    outline->Width = 0.1f;
    const DrawFrame& frame = Frame();
    ASSERT_EQ(frame.Views[0].Opaque.size(), 2u);
    // The rim writes no depth and comes first, so the box drawn after it covers its middle and
    // leaves just the border visible.
    const DrawItem& rim = frame.Items[frame.Views[0].Opaque[0].Item];  // drawn first
    EXPECT_FALSE(rim.WritesDepth);
    // The width is added on both sides of the unit cube: 1 + 2 * 0.1 = 1.2.
    EXPECT_NEAR(rim.Model.LossyScale().x, 1.2f, 1e-5f);
    // No rim item is made at all, rather than one of the same size as the box.
    outline->Width = 0;
    EXPECT_EQ(Frame().Views[0].Opaque.size(), 1u);
}

TEST_F(RenderSystemTest, BlendShapeWeightsMoveTheDrawnVertices) {
    auto* skinned = GameObject::Create("Blob")->AddComponent<SkinnedMeshRenderer>();
    const auto sphere = Mesh::Primitive(PrimitiveType::Sphere);
    skinned->SetSharedMesh(sphere);
    // Here the shape is given as a scale of the mesh at full weight: twice as wide, half as high,
    // equally deep.
    const int squash = skinned->AddBlendShape({2, 0.5f, 1});
    EXPECT_EQ(Frame().Items[0].mesh, sphere.get());  // every weight 0: the shared mesh itself
    // Weights are percentages. At 50 the scale is halfway from 1 to the shape's own: 1.5 in x and
    // 0.75 in y.
    skinned->SetBlendShapeWeight(squash, 50);
    // An index without a shape is ignored, and reads back as 0 at the end of the test.
    skinned->SetBlendShapeWeight(7, 100);  // no such shape
    const DrawItem& item = Frame().Items[0];
    ASSERT_NE(item.mesh, sphere.get());
    EXPECT_NEAR(item.Model.LossyScale().x, 1, 1e-5f);  // a shape, not a scale of the object
    const Vector3 size = item.mesh->GetBounds().Size();
    EXPECT_NEAR(size.x, 1.5f * sphere->GetBounds().Size().x, 1e-5f);
    EXPECT_NEAR(size.y, 0.75f * sphere->GetBounds().Size().y, 1e-5f);
    // Only vertices move; the triangles are those of the shared mesh.
    EXPECT_EQ(item.mesh->Triangles(), sphere->Triangles());
    EXPECT_EQ(skinned->GetBlendShapeWeight(7), 0);
}

TEST_F(RenderSystemTest, BlendShapesAddTheirWeightedOffsetsPerVertex) {
    auto* skinned = GameObject::Create("Blob")->AddComponent<SkinnedMeshRenderer>();
    const auto cube = Mesh::Primitive(PrimitiveType::Cube);
    skinned->SetSharedMesh(cube);
    // Deltas has one offset for each vertex of the mesh. This shape moves vertex 0 alone, while
    // the next moves every vertex up by one; the scale of one in both leaves sizes as they are.
    SkinnedMeshRenderer::BlendShape dent{"dent", std::vector<Vector3>(cube->Vertices().size()), Vector3::One()};
    dent.Deltas[0] = {0, 0, 1};
    SkinnedMeshRenderer::BlendShape lift{"lift", std::vector<Vector3>(cube->Vertices().size(), {0, 1, 0}),
                                         Vector3::One()};
    const int first = skinned->AddBlendShape(dent);
    const int second = skinned->AddBlendShape(lift);
    skinned->SetBlendShapeWeight(first, 100);
    skinned->SetBlendShapeWeight(second, 25);
    const Mesh* drawn = Frame().Items[0].mesh;
    ASSERT_EQ(drawn->VertexCount(), cube->VertexCount());
    for (size_t i = 0; i < cube->Vertices().size(); ++i) {
        // The offsets add up: 25 percent of lift raises each vertex by 0.25, and the whole of dent
        // moves vertex 0 by a further 1 in z.
        const Vector3 expected = cube->Vertices()[i] + Vector3(0, 0.25f, i == 0 ? 1.0f : 0.0f);
        EXPECT_NEAR((drawn->Vertices()[i] - expected).Magnitude(), 0, 1e-5f) << "vertex " << i;
    }
    const std::uint32_t version = drawn->Version();
    EXPECT_EQ(Frame().Items[0].mesh->Version(), version);  // unchanged weights: no rebuild
    // Dent stays at 100, so a mesh of the renderer's own is still drawn, but it has to be rebuilt.
    // Vertex 1, which dent leaves alone, must return to its original height: offsets are not piled
    // on top of earlier ones.
    skinned->SetBlendShapeWeight(second, 0);
    EXPECT_NE(Frame().Items[0].mesh->Version(), version);
    EXPECT_NEAR(Frame().Items[0].mesh->Vertices()[1].y, cube->Vertices()[1].y, 1e-5f);
}

TEST_F(RenderSystemTest, LoweringTheParticleMaximumEndsTheOldestLivingParticles) {
    auto* particles = GameObject::Create("Flow")->AddComponent<ParticleSystem>();
    particles->EmissionRate = 100;
    particles->StartLifetime = 5;
    // Twenty frames of 0.02 seconds at 100 a second give 40. With a lifetime of 5 seconds none
    // dies of age during this test.
    for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
    ASSERT_EQ(particles->ParticleCount(), 40);
    // Emission has to end first, so that the counts below show just the effect of the maximum.
    particles->Stop();
    // The lower maximum is applied to particles already alive when the next frame runs; a maximum
    // of 0 then removes the rest.
    particles->MaxParticles = 10;
    world.RunFrame(0.02f);
    EXPECT_EQ(particles->ParticleCount(), 10);
    particles->MaxParticles = 0;
    world.RunFrame(0.02f);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
