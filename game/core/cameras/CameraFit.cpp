#include "game/core/cameras/CameraFit.h"

#include "engine/core/GameObject.h"
#include "game/core/scenes/SceneManager.h"

engine::Camera* CameraFit::Resolve(engine::Ref<engine::Camera>& camera, const engine::Component& owner) {
    if (!camera.Get()) camera = owner.gameObject().GetComponent<engine::Camera>();
    return camera.Get();
}

void CameraFit::Listen(std::function<void(const std::string&, const std::string&)> onLoad) {
    Stop();
    if (SceneManager* scenes = Manager<SceneManager>::Instance()) _token = scenes->OnLoadEvent.AddListener(std::move(onLoad));
}

void CameraFit::Stop() {
    if (_token && Manager<SceneManager>::IsExist()) Manager<SceneManager>::Instance()->OnLoadEvent.RemoveListener(_token);
    _token = 0;
}
