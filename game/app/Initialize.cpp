#include "game/app/Initialize.h"

#include <exception>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/tween/Tweens.h"
#include "game/app/GameMasterManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/devtools/DeveloperJudgementWorms.h"
#include "game/devtools/LogConsole.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"

namespace {

GameSettingsData::GameRemoteSettings& RemoteSettings() {
    return Manager<ProviderManager>::Instance()->Data().SettingsData().RemoveSettings();
}

void HandOver(const std::string& scene) {
    if (IGameRoot::IsDebug && scene == "Judgement")
        if (Core::Profile::Player* player = ProfilerController::Current()) GiveWormsToJudge(*player);
    Manager<SceneManager>::Instance()->LoadScene(scene);
}

}  // namespace

void Initialize::Awake() {
    engine::Tweens::LocalMoveY(GetTransform(), 0, 0.1f);
    GameMasterManager::IsDebug = false;
    GameMasterManager* master = Manager<GameMasterManager>::Instance();
    master->Touch();
    // Inside the editor the editor's own console stands in.
    if (IGameRoot::IsDebug && !engine::DeviceFacts::IsEditor() && engine::Assets::Exists(LogConsole::TemplatePath()))
        engine::DontDestroyOnLoad(engine::Instantiate(LogConsole::TemplatePath()));
    // The start-up wait shows the loading window from the first frame; the first scene load
    // takes the same window over and closes it.
    Manager<WindowManager>::Instance()->TryShow<WindowLoading>();
    RemoteSettings().UnLock();
    _updateListener = master->Services().RemoveConfigAdapter().OnUpdate.AddListener([this] { OnUpdateConfig(); });
    StartRoutine(Init());
}

void Initialize::OnUpdateConfig() {
    engine::Log::Info("On Update Config");
    _updated = true;
}

engine::Routine Initialize::Init() {
    // Real time for the wait on the settings, game time for the rest: an early answer only
    // moves time from one wait to the other, so the hand-over comes about 4 s after start-up.
    const float deadline = engine::Time::RealtimeSinceStartup() + (engine::DeviceFacts::IsEditor() ? 0.0f : 2.0f);
    co_await engine::WaitUntil(
        [this, deadline] { return _updated || engine::Time::RealtimeSinceStartup() > deadline; });
    const float rest = deadline - engine::Time::RealtimeSinceStartup() + 2.0f;
    if (rest > 0) co_await engine::WaitForSeconds(rest);
    RemoteConfigAdapter& adapter = Manager<GameMasterManager>::Instance()->Services().RemoveConfigAdapter();
    adapter.OnUpdate.RemoveListener(_updateListener);
    adapter.CheckUpdate();
    Continue();
}

void Initialize::Continue() {
    RemoteSettings().Lock();
    try {
        Manager<GameMasterManager>::Instance()->OnGetRemoveConfig();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on get config ") + error.what());
    }
    try {
        if (_handOverScene.empty()) LevelHelper::ContinueOrShowRoadMapOrJudgmentOrHome();
        else HandOver(_handOverScene);
    } catch (const std::exception& error) {
        const bool showRoadMap = Manager<ProviderManager>::Instance()->Data().SettingsData().ShowRoadMap();
        engine::Log::Error(std::string("Error on continue ") + (showRoadMap ? "True" : "False") + "___" + error.what());
        // Staying in the start-up scene would leave the player nowhere.
        Manager<SceneManager>::Instance()->LoadScene("Home");
    }
}
