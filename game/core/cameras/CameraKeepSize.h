#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/cameras/CameraFit.h"

/// Keeps an orthographic camera's framing on screens of another shape than the reference:
/// the size at the reference aspect is scaled by the screen's aspect over the reference.
class CameraKeepSize : public engine::Behaviour {
public:
    engine::Camera* Camera() { return CameraFit::Resolve(_camera, *this); }
    void SetSize(float size) { _size = size; }

    void Init();
    void UpdateResolution();
    void OnSceneLoad(const std::string&, const std::string&) { Init(); }

    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override { _fit.Stop(); }

    template <class V>
    void Fields(V& v) {
        v("_size", _size);
        v("_camera", _camera);
    }

private:
    float _size = 5;
    engine::Ref<engine::Camera> _camera;
    CameraFit _fit;
};
