/*
 * Checks how three camera components adapt size and distance to the screen, and that a scene load
 * puts them back to their start values. Each test sets the device facts first, then creates
 * cameras and runs a frame so that the components can apply them. The expected values come from
 * the screen's aspect divided by 1.78.
 */
#include "game/core/cameras/CameraSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/cameras/CameraKeepSize.h"
#include "tests/support/GameEnvironment.h"

namespace {

class CameraSystemTest : public ::testing::Test {
protected:
    template <class T>
    T& NewCamera(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Camera>();
        return *object->AddComponent<T>();
    }
    void Frame() { world.RunFrame(0.02f); }

    engine::GameEnvironment environment;
    // Declared after the environment, so the world is torn down while the environment still
    // exists.
    engine::World world;
};

TEST_F(CameraSystemTest, KeepsTheFramingOnEveryScreenShape) {
    // For 1080 by 2340 the factor is 2340 / 1080 / 1.78 = 1.217, so size 10 becomes 12.17, z -60
    // becomes -73.03 and z -40 becomes -48.69. On 4:3 the factor is 0.749: the size shrinks to
    // 7.49 but the distances stay put. Both landscape rows also keep the distances, while their
    // size factors are width over height for left and height over width for right.
    struct Case {
        const char* name;
        int width, height;
        engine::ScreenOrientation orientation;
        float sizeFactor;  // of the orthographic size
        float levelZ;
        float homeZ;
    } cases[] = {
        {"16:9", 1080, 1920, engine::ScreenOrientation::Portrait, 1920.0f / 1080 / 1.78f, -60, -40},
        {"4:3", 1536, 2048, engine::ScreenOrientation::Portrait, 2048.0f / 1536 / 1.78f, -60, -40},
        {"19.5:9", 1080, 2340, engine::ScreenOrientation::Portrait, 2340.0f / 1080 / 1.78f, -73.03f, -48.69f},
        {"landscape left", 2340, 1080, engine::ScreenOrientation::LandscapeLeft, 2340.0f / 1080 / 1.78f, -60, -40},
        {"landscape right", 2340, 1080, engine::ScreenOrientation::LandscapeRight, 1080.0f / 2340 / 1.78f, -60, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DeviceFacts::SetScreenSize(c.width, c.height);
        engine::DeviceFacts::SetOrientation(c.orientation);
        auto& keep = NewCamera<CameraKeepSize>("Ortho");
        keep.SetSize(10);
        auto& level = NewCamera<CameraSystem>("Level");
        auto& home = NewCamera<HomeCameraSystem>("Home");
        Frame();

        EXPECT_NEAR(keep.Camera()->OrthographicSize(), 10 * c.sizeFactor, 1e-3f);
        EXPECT_NEAR(level.GetTransform().Position().z, c.levelZ, 0.01f);
        EXPECT_NEAR(level.GetTransform().Position().y, 2.26f, 1e-4f);
        EXPECT_NEAR(level.GetTransform().Position().x, -0.7f, 1e-4f);
        EXPECT_FALSE(level.Camera()->Orthographic());
        EXPECT_EQ(level.Camera()->FieldOfView(), 30);
        EXPECT_NEAR(home.GetTransform().Position().z, c.homeZ, 0.01f);
        // Clears this row's cameras so the next row starts with its own; the three references
        // dangle from here on.
        for (engine::GameObject* object : {&keep.GetGameObject(), &level.GetGameObject(), &home.GetGameObject()})
            engine::DestroyImmediate(object);
    }
}

TEST_F(CameraSystemTest, ASceneLoadStartsAgainFromTheStartValues) {
    engine::DeviceFacts::SetScreenSize(1080, 2340);
    auto& keep = NewCamera<CameraKeepSize>("Ortho");
    keep.SetSize(10);
    auto& level = NewCamera<CameraSystem>("Level");
    Frame();
    const float size = keep.Camera()->OrthographicSize();

    level.Move({5, 5, -20}, 0.5f);
    for (int i = 0; i < 70; ++i) Frame();  // one second of delay, then most of the move
    // The limit is -68, five units from the start, which proves the move was under way before the
    // load interrupts it.
    EXPECT_GT(level.GetTransform().Position().z, -73.0f + 5);

    // Raising the event directly exercises the reset without loading a scene.
    Manager<SceneManager>::Instance()->OnLoadEvent.Invoke("Level_1_1", "Level_1_2", nullptr);
    EXPECT_NEAR(level.GetTransform().Position().z, -73.03f, 0.01f);
    // Scaling the already scaled size once more would give 12.17 * 1.217 = 14.8.
    EXPECT_NEAR(keep.Camera()->OrthographicSize(), size, 1e-4f);  // never compounded
    // Fifty frames make one second, enough for a surviving move to show.
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_NEAR(level.GetTransform().Position().z, -73.03f, 0.01f);  // the move was dropped
}

}  // namespace
