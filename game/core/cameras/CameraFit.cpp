#include "game/core/cameras/CameraFit.h"

#include "engine/core/GameObject.h"
#include "game/app/scenes/SceneManager.h"

engine::Camera* CameraFit::Camera() {
    if (!_camera.Get()) _camera = gameObject().GetComponent<engine::Camera>();
    return _camera.Get();
}

void CameraFit::Awake() {
    if (SceneManager* scenes = Manager<SceneManager>::Instance())
        _sceneListener = scenes->OnLoadEvent.AddListener(
            [this](const std::string& previous, const std::string& scene) { OnSceneLoad(previous, scene); });
}

void CameraFit::OnDestroy() {
    if (_sceneListener && Manager<SceneManager>::IsExist())
        Manager<SceneManager>::Instance()->OnLoadEvent.RemoveListener(_sceneListener);
}
