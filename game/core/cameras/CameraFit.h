#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// Base of the camera components that fit a scene camera to the device's screen, whose shape
/// may differ from the reference aspect the scenes were laid out for. Each fits once before its
/// first frame and again after every scene load, always from its start values.
class CameraFit : public engine::Behaviour {
public:
    static constexpr float _wideCoefficient = 1.78f;

    /// The set camera, else the one on this object; null when there is none.
    engine::Camera* Camera();

    /// Sets the camera up from the start values, then fits it.
    virtual void Init() = 0;
    virtual void UpdateResolution() = 0;
    void OnSceneLoad(const std::string&, const std::string&) { Init(); }

    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
    }

private:
    engine::Ref<engine::Camera> _camera;
    int _sceneListener = 0;
};
