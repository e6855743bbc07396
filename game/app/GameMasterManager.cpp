#include "game/app/GameMasterManager.h"

#include <stdexcept>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "game/app/ProfileWindowsWiring.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/devtools/DeveloperManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"

Core::Profile::Player& GameMasterManager::CurrentPlayer() const {
    auto* controller = _controllers ? dynamic_cast<::ProfilerController*>(_controllers->ProfilerController()) : nullptr;
    if (!controller || !controller->CurrentPlayer())
        throw std::logic_error("GameMasterManager::CurrentPlayer read before the profile was loaded");
    return *controller->CurrentPlayer();
}

void GameMasterManager::Initialize() {
    IsDebug = engine::DeviceFacts::IsEditor() || IsDebug;
    // The remote configuration adapter made below reads AnalyticsAppManager and writes into the
    // remote settings held by ProviderManager, so both come first.
    Manager<DeveloperManager>::Instance()->Touch();
    Manager<AudioManager>::Instance()->Touch();
    Manager<SceneManager>::Instance()->Touch();
    Manager<ProviderManager>::Instance()->Touch();
    Manager<LocalizationManager>::Instance()->Touch();
    Manager<AnalyticsAppManager>::Instance()->Touch();
    InstallProfileWindows();
    _services = std::make_unique<::Services>();
    // Started from another scene: no start-up wait, no lock, no continuation.
    if (engine::Scenes::ActiveScene().Name != "Initialize") OnGetRemoveConfig();
    PrefsHelper::Save(PrefsType::SessionNumber, PrefsHelper::LoadDefault(PrefsType::SessionNumber, -1) + 1);
}

void GameMasterManager::OnGetRemoveConfig() {
    if (_configReceived) return;
    _configReceived = true;
    Manager<ProviderManager>::Instance()->Data().GetRemoveConfig();
    // Assigned only once the constructor returned: no controller's creation may read it.
    auto controllers = std::make_unique<::Controllers>();
    _controllers = std::move(controllers);
    _controllers->Initialize();
    engine::Log::Info("Late Init");
    _services->GetRemoveConfig();
    _services->Initialize();
    _services->LateInitialize();
    _controllers->LateInitialize();
}
