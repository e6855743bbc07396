/*
 * Runs a World headless in fixed steps until a signal, RequestQuit or an optional frame or time
 * limit ends the loop. The quit flag is read between frames, so a frame under way finishes first.
 */
#include "engine/platform/AppHost.h"

#include <atomic>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

// Headless runs step a virtual clock: every frame is exactly this long, however fast it runs.
constexpr float HeadlessFrame = 1.0f / 60.0f;

}  // namespace

void AppHost::RequestQuit() { quitRequested = true; }

int AppHost::Run(const AppOptions& options, const std::function<void(World&)>& onStart) {
    // Drops a request left from an earlier run, and also one made before Run.
    quitRequested = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Must come before the log opens, since its path is built from DataFolder.
    if (!options.DataDir.empty()) DataFolder::Set(options.DataDir);
    Log::OpenFile(DataFolder::Path() / "pelgrin.log");
    Log::Info(std::string("Pelgrin ") + PELGRIN_VERSION + " starts headless; data in " + DataFolder::Path().string());

    World world;
    if (onStart) onStart(world);
    while (!quitRequested) {
        world.RunFrame(HeadlessFrame);
        const TimeState& time = world.Time();
        // Limits are tested after the frame, so a limit of 0 still runs one.
        if (options.Frames && time.FrameCount >= *options.Frames) break;
        // The small slack keeps rounding in GameTime from costing an extra frame.
        if (options.Seconds && time.GameTime + 1e-6 >= *options.Seconds) break;
    }
    Log::Info("Pelgrin stops after " + std::to_string(world.Time().FrameCount) + " frames");
    world.Quit();
    Log::OpenFile({});
    return 0;
}

}  // namespace engine
