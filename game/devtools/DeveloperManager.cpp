#include "game/devtools/DeveloperManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"

void DeveloperManager::Start() {
    engine::GameObject* root = _root ? _root.Get() : &GetGameObject();
    root->SetActive(IGameRoot::IsDebug);
    if (!IGameRoot::IsDebug) return;
    const std::string panel = Paths::ResourceDeveloper + "DeveloperController";
    if (engine::Assets::Exists(panel)) engine::Instantiate(panel, &root->GetTransform());
    else engine::Log::Warning("DeveloperManager: no developer panel at " + panel);
}
