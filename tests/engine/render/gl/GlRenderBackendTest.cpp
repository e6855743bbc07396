/*
 * Draws small scenes through the real GL backend and checks the pixels that come back: depth and
 * blending, a view that draws into a texture, and the release of GPU textures. The fixture opens a
 * 64 by 64 window, creates the backend on it and hands it to the world's render system, keeping a
 * plain pointer for reading pixels.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <gtest/gtest.h>

#include "engine/app/GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

// Real GL through SDL's off-screen driver; skipped where the machine has none.
class GlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the window is opened, because SDL chooses its video driver when it
        // starts up.
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        std::string error;
        window = GameWindow::Open(64, 64, error);
        if (!window) GTEST_SKIP() << error;
        auto backend = GlRenderBackend::Create(error);
        ASSERT_TRUE(backend) << error;
        backend->SetOutput(window->DrawableWidth(), window->DrawableHeight(), window->GameArea());
        // Taken before the move below. The render system owns the backend from then on, so this
        // pointer is valid only until the world is destroyed.
        gl = backend.get();
        world = std::make_unique<World>();
        world->System<RenderSystem>().SetBackend(std::move(backend));
    }
    void TearDown() override {
        // The world goes first because it owns the backend, whose GL objects must be released
        // while the window still exists.
        world.reset();
        window.reset();
    }
    // Makes an unlit cube, so that pixels show the exact colour. At scale 4 it covers -2 to 2 on
    // each axis; tests may resize it afterwards.
    MeshRenderer* Cube(Color color, Vector3 position) {
        GameObject* cube = GameObject::Create("Cube");
        cube->GetTransform().SetPosition(position);
        cube->GetTransform().SetLocalScale({4, 4, 4});
        cube->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Unlit", color));
        return cube->GetComponent<MeshRenderer>();
    }

    ScopedEnvironment environment;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<World> world;
    GlRenderBackend* gl = nullptr;
};

TEST_F(GlRenderBackendTest, NearerOpaqueHidesFartherAndBlendedMixesOverIt) {
    Cube(Color::Red(), {0, 0, 5});
    Cube(Color::Green(), {0, 0, 2})->GetTransform().SetLocalScale({2, 2, 2});
    auto* glass = Cube(Color(0, 0, 1, 0.5f), {0, 0, 1});
    // The sizes nest: glass covers 0.5 units from the centre, green 1 and red 2. Points at 0, 0.8
    // and 1.5 thus each see a different cube in front.
    glass->GetTransform().SetLocalScale({1, 1, 1});
    glass->SharedMaterial()->RenderQueue = Material::TransparentQueue;
    world->RunFrame(0.02f);
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadPixels(pixels, width, height));
    ASSERT_EQ(width, 64);
    auto at = [&](float wx, float wy) {
        // The stand-in view is 10 units high and square here: 6.4 pixels a unit around (32, 32).
        return pixels[static_cast<size_t>(32 + wy * 6.4f) * width + static_cast<size_t>(32 + wx * 6.4f)];
    };
    EXPECT_EQ(at(1.5f, 1.5f), Color32(255, 0, 0, 255));  // only the far red cube
    EXPECT_EQ(at(0.8f, 0.8f), Color32(0, 255, 0, 255));  // green in front of red
    const Color32 mixed = at(0, 0);                      // half blue over green
    // Half of 255 is 127.5; the tolerance leaves room for rounding.
    EXPECT_NEAR(mixed.g, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
}

TEST_F(GlRenderBackendTest, AViewWithATargetDrawsIntoItAndNotTheWindow) {
    Cube(Color::Red(), {0, 0, 5});
    RenderTexture target(16, 16);
    RenderView view = RenderView::Orthographic({0, 0}, 5, 1);
    view.Target = &target;
    view.ClearColor = Color::Black();
    RenderView screen = RenderView::Orthographic({0, 0}, 5, 1);
    // Draws no layer, so the window should show its white clear colour alone. Red there would mean
    // the first view had drawn into the window.
    screen.CullingMask = 0;
    screen.ClearColor = Color::White();
    world->System<RenderSystem>().FallbackViews() = {view, screen};
    world->RunFrame(0.02f);
    std::vector<Color32> pixels;
    ASSERT_TRUE(gl->ReadPixels(target, pixels));
    // The target has 1.6 pixels a unit, so the cube covers about 3 pixels on each side of the
    // middle. Pixel (8, 8) is red and the corner keeps the clear colour.
    EXPECT_EQ(pixels[8 * 16 + 8], Color32(255, 0, 0, 255));
    EXPECT_EQ(pixels[0], Color32(0, 0, 0, 255));
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadPixels(pixels, width, height));
    EXPECT_EQ(pixels[32 * 64 + 32], Color32(255, 255, 255, 255));
}

TEST_F(GlRenderBackendTest, ATextureFreedLosesItsGpuCopyAtTheNextFrame) {
    MeshRenderer* cube = Cube(Color::White(), {0, 0, 5});
    world->RunFrame(0.02f);
    // Counts are compared with this one, since the backend may hold textures of its own.
    const int untextured = gl->TextureCount();
    auto texture = std::make_shared<Texture2D>(8, 8, Color32(0, 0, 255, 255));
    cube->SharedMaterial()->mainTexture = texture;
    world->RunFrame(0.02f);
    EXPECT_EQ(gl->TextureCount(), untextured + 1);

    // A texture made at once at the freed one's address must still show its own pixels.
    cube->SharedMaterial()->mainTexture.reset();
    // The material's reference went on the line above; this is the last one, so the texture is
    // freed here.
    texture.reset();
    cube->SharedMaterial()->mainTexture = std::make_shared<Texture2D>(8, 8, Color32(255, 0, 0, 255));
    world->RunFrame(0.02f);
    // The old copy is gone and the new texture has one of its own, so the count is unchanged.
    EXPECT_EQ(gl->TextureCount(), untextured + 1);
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadPixels(pixels, width, height));
    EXPECT_EQ(pixels[32 * 64 + 32], Color32(255, 0, 0, 255));

    cube->SharedMaterial()->mainTexture.reset();
    world->RunFrame(0.02f);
    EXPECT_EQ(gl->TextureCount(), untextured);
}

}  // namespace
}  // namespace engine
