#include "game/core/cameras/CameraFit.h"

#include "engine/assets/Scenes.h"
#include "engine/core/GameObject.h"

engine::Camera* CameraFit::Resolve(engine::Ref<engine::Camera>& camera, const engine::Component& owner) {
    if (!camera.Get()) camera = owner.gameObject().GetComponent<engine::Camera>();
    return camera.Get();
}

void CameraFit::Listen(std::function<void(const std::string&, const std::string&)> onLoad) {
    Stop();
    _token = engine::Scenes::ActiveSceneChanged().AddListener(std::move(onLoad));
}

void CameraFit::Stop() {
    if (_token) engine::Scenes::ActiveSceneChanged().RemoveListener(_token);
    _token = 0;
}
