#include "engine/app/AppHost.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/app/GameWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {
namespace {

std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

// Headless runs step a virtual clock: every frame is exactly this long, however fast it runs.
constexpr float HeadlessFrame = 1.0f / 60.0f;

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// Opens the window with GL drawing and sound; null (logged) when it cannot, and the run goes
// on headless.
std::unique_ptr<GameWindow> OpenWindow(const AppOptions& options, World& world) {
    std::string error;
    auto window = GameWindow::Open(options.Width, options.Height, error);
    if (!window) {
        Log::Warning("No window (" + error + "); running headless");
        return nullptr;
    }
    auto backend = GlRenderBackend::Create(error);
    if (!backend) {
        Log::Warning("No OpenGL 3.3 drawing (" + error + "); running headless");
        return nullptr;
    }
    backend->SetOutput(window->DrawableWidth(), window->DrawableHeight(), window->GameArea());
    world.System<RenderSystem>().SetBackend(std::move(backend));
    world.System<AudioSystem>().OpenDevice();
    return window;
}

// False (logged) when no screenshot was saved.
bool SaveScreenshot(RenderBackend& backend, const std::string& file) {
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!backend.ReadPixels(pixels, width, height)) {
        Log::Error("No screenshot: headless runs draw no pixels (run with a display or SDL_VIDEODRIVER=offscreen)");
        return false;
    }
    if (!PngFile::Write(file, pixels, width, height)) {
        Log::Error("The screenshot could not be saved to " + file);
        return false;
    }
    Log::Info("Screenshot " + std::to_string(width) + "x" + std::to_string(height) + " saved to " + file);
    return true;
}

// Without vsync (or with a virtual display) a window would spin as fast as the machine allows:
// sleep out the rest of the frame at the target rate (60 when none is set).
void PaceFrame(std::chrono::steady_clock::time_point frameStart, int targetFrameRate) {
    const double fps = targetFrameRate > 0 ? targetFrameRate : 60.0;
    const auto frame = std::chrono::duration<double>(1.0 / fps);
    const auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < frame) std::this_thread::sleep_for(frame - elapsed);
}

}  // namespace

void AppHost::RequestQuit() { quitRequested = true; }

int AppHost::Run(const AppOptions& options, const std::function<void(World&)>& onStart,
                 const std::function<void(World&)>& afterFrame) {
    quitRequested = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!options.DataDir.empty()) DataFolder::Set(options.DataDir);
    Log::OpenFile(DataFolder::Path() / "pelgrin.log");
    // A run killed in the middle of a save leaves its temporaries behind.
    RemoveInterruptedWrites(DataFolder::Path());

    // The window outlives the world, whose render system holds GL objects of its context.
    std::unique_ptr<GameWindow> window;
    World world;
    // Screen points are the game's logical pixels, however large the window is drawn.
    DeviceFacts::SetScreenSize(options.Width, options.Height);
    world.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>(options.Width, options.Height));
    if (!options.Headless && HasDisplay()) window = OpenWindow(options, world);
    Log::Info(std::string("Pelgrin ") + PELGRIN_VERSION + (window ? " starts in a window" : " starts headless") +
              "; data in " + DataFolder::Path().string());

    // Input exists from the first frame, so a script plays from frame 1.
    InputSystem& input = world.System<InputSystem>();
    if (!options.Input.empty()) {
        if (auto script = InputScript::Load(options.Input)) input.Play(std::move(*script));
        else return 2;
    }
    if (onStart) onStart(world);
    int exitCode = 0;
    auto last = std::chrono::steady_clock::now();
    while (!quitRequested) {
        float delta = HeadlessFrame;
        if (window) {
            if (!window->Poll([&input](const InputEvent& event) { input.Feed(event); })) quitRequested = true;
            auto& gl = static_cast<GlRenderBackend&>(world.System<RenderSystem>().Backend());
            gl.SetOutput(window->DrawableWidth(), window->DrawableHeight(), window->GameArea());
            const auto now = std::chrono::steady_clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        world.RunFrame(delta);
        if (afterFrame) afterFrame(world);
        const TimeState& time = world.Time();
        const bool finished = quitRequested || (options.Frames && time.FrameCount >= *options.Frames) ||
                              (options.Seconds && time.UnscaledTime + 1e-6 >= *options.Seconds);
        // The frame is read back before the swap, while it is still the back buffer.
        if (finished && !options.Screenshot.empty() &&
            !SaveScreenshot(world.System<RenderSystem>().Backend(), options.Screenshot))
            exitCode = 1;
        if (window) {
            window->Swap();
            PaceFrame(last, time.TargetFrameRate);
        }
        if (finished) break;
    }
    Log::Info("Pelgrin stops after " + std::to_string(world.Time().FrameCount) + " frames");
    world.Quit();
    Log::OpenFile({});
    return exitCode;
}

}  // namespace engine
