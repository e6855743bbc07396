/*
 * Passes consent and the main camera to the in-scene ad service and starts it. MediationAds calls
 * Init(bool) directly when mediation is ready; the other overloads work out the consent themselves
 * and end in that same call. Between OnEnable() and OnDisable() a scene-change listener renews the
 * camera.
 */
#include "game/services/ads/SceneAdsManager.h"

#include "engine/assets/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/SceneAdService.h"
#include "game/services/ads/MediationAds.h"

void SceneAdsManager::Awake() {
    if (!instance.Get()) instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

void SceneAdsManager::OnEnable() {
    _sceneChangedToken = engine::Scenes::ActiveSceneChanged().AddListener(
        [this](const std::string& previous, const std::string& next) { SetCamera(previous, next); });
}

void SceneAdsManager::OnDisable() {
    // The token guards against removing a listener that was not added, and the reset lets
    // OnEnable() subscribe afresh.
    if (_sceneChangedToken >= 0) engine::Scenes::ActiveSceneChanged().RemoveListener(_sceneChangedToken);
    _sceneChangedToken = -1;
}

void SceneAdsManager::Init(bool consent) {
    // Consent is set before the start, so the service already has it when it begins.
    engine::SceneAdService::SetConsent(consent);
    engine::SceneAdService::Start();
}

void SceneAdsManager::Init(const engine::AdMediationService::InitConfiguration&) {
    SetMainCamera(engine::Camera::Main());
    Init();
}

void SceneAdsManager::Init() { Init(GetConsentValue()); }

bool SceneAdsManager::GetConsentValue() const {
    const auto manager = MediationAds::Manager();
    // Without a mediation manager the answer is false, the same as for any status other than
    // accepted.
    return manager && manager->UserConsent() == engine::ConsentStatus::Accepted;
}

void SceneAdsManager::SetCamera(const std::string&, const std::string&) {
    // The scene names are not used; the camera is looked up anew because the previous scene's one
    // may be gone.
    _camera = engine::Camera::Main();
    SetMainCamera(_camera.Get());
}

void SceneAdsManager::SetMainCamera(engine::Camera* camera) { engine::SceneAdService::SetMainCamera(camera); }

void SceneAdsManager::Terminate() { engine::SceneAdService::Terminate(); }
