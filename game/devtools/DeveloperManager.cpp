/*
 * Switches the developer root on or off by the debug flag and, in a debug run, instantiates the
 * console template under it.
 */
#include "game/devtools/DeveloperManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/core/IGameRoot.h"
#include "game/core/Paths.h"
#include "game/devtools/DeveloperController.h"

void DeveloperManager::Start() {
    // Without a _root set in the template, the manager's own object is the one switched.
    engine::GameObject* root = _root ? _root.Get() : &GetGameObject();
    root->SetActive(IGameRoot::IsDebug);
    if (!IGameRoot::IsDebug) return;
    const std::string console = Paths::ResourceDeveloper + "DeveloperController";
    if (!engine::Assets::Exists(console)) {
        engine::Log::Warning("DeveloperManager: no developer console at " + console);
        return;
    }
    if (engine::GameObject* made = engine::Instantiate(console, &root->GetTransform()))
        _developerController.Reset(made->GetComponent<DeveloperController>());
}
