#include "game/app/GameApp.h"

#include "engine/app/AppHost.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/ui/EventSystem.h"
#include "game/core/storage/ThreadingUtility.h"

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
            engine::Scenes::LoadScene(options.Scene.empty() ? std::string("Initialize") : options.Scene);
        },
        afterFrame);
}
