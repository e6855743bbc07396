#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/app/AppHost.h"
#include "engine/app/AppOptions.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/services/SceneAdService.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

// The heaven scene with the in-scene service running draws its billboard as a labelled quad
// where the scene puts it; the service's camera counts its impressions. PELGRIN_SHOT names a
// file to keep the picture in.
TEST(SceneAdsShotTest, TheHeavenBillboardIsDrawnWhereTheSceneStandsItWhileTheServiceRuns) {
    engine::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    environment.Set("SDL_AUDIODRIVER", "dummy");
    engine::TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "services.json") << R"({"sceneAds": {"impressionSeconds": 0.5}})";
    engine::AppOptions options;
    options.Frames = 60;
    options.DataDir = (folder / "data").string();
    options.Screenshot = (folder / "out.png").string();
    engine::LogCapture log;
    ASSERT_EQ(engine::AppHost::Run(options,
                                   [](engine::World& world) {
                                       world.System<engine::EventSystem>();
                                       engine::Scenes::LoadScene("Heaven");
                                       engine::SceneAdService::Start();
                                       engine::SceneAdService::SetMainCamera(engine::Camera::Main());
                                   }),
              0);
    engine::SceneAdService::Reset();
    if (log.Contains("running headless")) GTEST_SKIP() << "no off-screen GL here";
    if (const char* keep = std::getenv("PELGRIN_SHOT"))
        std::filesystem::copy_file(options.Screenshot, keep, std::filesystem::copy_options::overwrite_existing);
    std::ifstream file(options.Screenshot, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    const auto shot = engine::Texture2D::Decode(bytes.str(), error);
    ASSERT_TRUE(shot) << error;

    // The heaven's view is 23 units high: a unit is 960 / 23 pixels, (0, 0) is (270, 480). The
    // billboard, at (3.6, 7.5), shows the creative's yellow panel left of its "AD" title.
    const float unit = 960.0f / 23.0f;
    const int x = static_cast<int>(270 + 2.0f * unit), y = static_cast<int>(480 + 7.5f * unit);
    const engine::Color32 pixel = shot->GetPixel(x, y);
    EXPECT_GT(pixel.r, 200) << x << "," << y;
    EXPECT_GT(pixel.g, 190);
    EXPECT_LT(pixel.b, 170);
}

}  // namespace
