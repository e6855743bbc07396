#include "game/app/GameApp.h"

#include "engine/app/AppHost.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/ui/EventSystem.h"
#include "game/app/Initialize.h"
#include "game/core/storage/ThreadingUtility.h"

namespace {

constexpr const char* StartUpScene = "Initialize";

/// The game's own scenes read the profile, the services and the controllers that the start-up
/// makes: they are reached through it. The start-up and agreement scenes, and the engine's demo
/// scenes under Scenes/Test/, stand alone.
bool IsReachedThroughStartUp(const std::string& scene) {
    if (scene == StartUpScene || scene == "Agreement") return false;
    const int index = engine::Scenes::IndexOf(scene);
    return index >= 0 && engine::Scenes::List()[static_cast<size_t>(index)].Path.rfind("Scenes/Test/", 0) != 0;
}

}  // namespace

void SetUpGameWorld(engine::World& world) {
    world.Time().FixedDeltaTime = 0.01f;
    world.System<engine::ServiceScheduler>();
    world.System<engine::EventSystem>();
}

int RunGame(const engine::AppOptions& options, const std::function<void(engine::World&)>& afterFrame) {
    // A --debug run takes the editor's branches (the debug flag, the short start-up wait).
    engine::DeviceFacts::SetIsEditor(options.Debug);
    return engine::AppHost::Run(
        options,
        [&](engine::World& world) {
            SetUpGameWorld(world);
            ThreadingUtility::MainThreadInitialize();
            const bool handOver = IsReachedThroughStartUp(options.Scene);
            Initialize::SetHandOverScene(handOver ? options.Scene : std::string());
            engine::Scenes::LoadScene(options.Scene.empty() || handOver ? std::string(StartUpScene) : options.Scene);
        },
        afterFrame);
}
