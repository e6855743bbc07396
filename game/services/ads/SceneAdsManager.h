#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AdMediationService.h"

namespace engine {
class Camera;
}

/// Starts the in-scene advertising service once the ad mediation service is ready and keeps it
/// pointed at the main camera of each newly active scene. Placed in a scene; the registered
/// one survives scene loads.
class SceneAdsManager : public engine::Behaviour {
public:
    /// The registered manager; empty while none is loaded.
    inline static engine::Ref<SceneAdsManager> instance;

    /// Sets the service's data-protection consent to `consent` and starts it.
    void Init(bool consent);
    /// Hands over the current main camera, then Init().
    void Init(const engine::AdMediationService::InitConfiguration& configuration);
    /// Starts with the mediation service's user consent.
    void Init();
    /// Whether the mediation service's user consent is "accepted".
    bool GetConsentValue() const;
    void SetCamera(const std::string& previousScene, const std::string& newScene);
    void SetMainCamera(engine::Camera* camera);
    void Terminate();

    engine::Camera* CurrentCamera() const { return _camera.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Camera> _camera;
    int _sceneChangedToken = -1;
};
