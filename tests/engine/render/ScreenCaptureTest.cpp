/*
 * Checks that a requested screenshot stays pending until the next draw, which either saves it in
 * the data folder or logs that it could not, and clears the request both ways. A last test covers
 * the light intensity that a built frame carries. The fixture points the process-wide data folder
 * at a temporary one for the length of each test.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/PixelBackend.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class ScreenCaptureTest : public ::testing::Test {
protected:
    ScreenCaptureTest() { DataFolder::Set(folder.Path()); }
    // This body runs before the members are destroyed, so the setting is cleared while the
    // temporary folder still exists.
    ~ScreenCaptureTest() override { DataFolder::Set({}); }

    TempFolder folder;
    World world;
    RenderSystem& render = world.System<RenderSystem>();
};

TEST_F(ScreenCaptureTest, TheNextDrawnFrameIsSavedInTheDataFolder) {
    // This backend can hand back pixels; the default one has none, as the test without pixels
    // relies on.
    render.SetBackend(std::make_unique<PixelBackend>());
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("42.png"));
    EXPECT_EQ(ScreenCapture::Pending(), "42.png");
    render.Draw();
    EXPECT_TRUE(ScreenCapture::Pending().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "42.png"));
}

TEST_F(ScreenCaptureTest, ANameThatIsNotAPlainFileNameIsRefused) {
    LogCapture log;
    for (const char* name : {"../out.png", "/tmp/out.png", "shots/1.png", ""}) {
        EXPECT_FALSE(ScreenCapture::CaptureScreenshot(name)) << name;
        EXPECT_TRUE(ScreenCapture::Pending().empty());
    }
}

TEST_F(ScreenCaptureTest, ARunWithoutPixelsSavesNothingAndSaysSo) {
    LogCapture log;
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("7.png"));
    render.Draw();
    EXPECT_FALSE(std::filesystem::exists(folder / "7.png"));
    EXPECT_TRUE(log.Contains("7.png not saved"));
    EXPECT_TRUE(ScreenCapture::Pending().empty());
}

TEST_F(ScreenCaptureTest, TheFirstEnabledLightScalesTheLitShading) {
    render.BuildFrame();
    EXPECT_EQ(render.Frame().LightIntensity, 1) << "no light";
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetIntensity(0.4f);
    // A result of 0.4, not 3 or 3.4, shows that one light counts and that lights are not summed.
    GameObject::Create("Lamp")->AddComponent<Light>()->SetIntensity(3);
    render.BuildFrame();
    EXPECT_FLOAT_EQ(render.Frame().LightIntensity, 0.4f);
    light->SetEnabled(false);
    render.BuildFrame();
    EXPECT_FLOAT_EQ(render.Frame().LightIntensity, 3);
}

}  // namespace
}  // namespace engine
