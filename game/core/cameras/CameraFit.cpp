/*
 * Looks up the camera lazily and keeps it, and has every scene load refit it from Awake until
 * OnDestroy.
 */
#include "game/core/cameras/CameraFit.h"

#include "engine/core/GameObject.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"

engine::Camera* CameraFit::Camera() {
    if (!_camera.Get()) _camera = GetGameObject().GetComponent<engine::Camera>();
    return _camera.Get();
}

void CameraFit::Awake() {
    if (ISceneManager* scenes = Provided<ISceneManager>::Instance())
        _sceneListener = scenes->LoadEvent().AddListener(
            [this](const std::string& previous, const std::string& scene) { OnSceneLoad(previous, scene); });
}

void CameraFit::OnDestroy() {
    // The listener captures a raw this, so it must be removed here; 0 means Awake registered none.
    if (_sceneListener && Provided<ISceneManager>::IsExist())
        Provided<ISceneManager>::Instance()->LoadEvent().RemoveListener(_sceneListener);
}
