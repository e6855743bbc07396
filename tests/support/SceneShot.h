#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/AppHost.h"
#include "engine/app/AppOptions.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// Plays a scene for some frames with real GL through SDL's off-screen driver, optionally fed a
/// JSON-lines input script that the UI hears as the game's does, and reads its last frame back.
/// Null when this machine has no off-screen GL (the caller skips).
inline std::shared_ptr<Texture2D> ShootScene(const std::string& scene, int frames, const std::string& input = {}) {
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    environment.Set("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    AppOptions options;
    options.Frames = frames;
    options.DataDir = (folder / "data").string();
    options.Screenshot = (folder / "out.png").string();
    if (!input.empty()) {
        options.Input = (folder / "input.jsonl").string();
        std::ofstream(options.Input) << input;
    }
    LogCapture log;
    EXPECT_EQ(AppHost::Run(options,
                           [&](World& world) {
                               world.System<EventSystem>();
                               Scenes::LoadScene(scene);
                           }),
              0);
    if (log.Contains("running headless")) return nullptr;

    std::ifstream file(options.Screenshot, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    auto shot = Texture2D::Decode(bytes.str(), error);
    EXPECT_TRUE(shot) << error;
    return shot;
}

/// A pixel the shot must show, rows counted from the bottom.
struct PixelProbe {
    const char* What;
    int X, Y;
    Color32 Expected;
};

inline void ExpectPixels(const Texture2D& shot, std::initializer_list<PixelProbe> probes, int tolerance = 3) {
    for (const PixelProbe& probe : probes) {
        SCOPED_TRACE(probe.What);
        const Color32 got = shot.GetPixel(probe.X, probe.Y);
        EXPECT_NEAR(got.r, probe.Expected.r, tolerance);
        EXPECT_NEAR(got.g, probe.Expected.g, tolerance);
        EXPECT_NEAR(got.b, probe.Expected.b, tolerance);
    }
}

}  // namespace engine
