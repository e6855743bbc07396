#pragma once

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// What the three camera components share: the reference aspect the scenes were laid out for,
/// their camera (their own object's when none is set) and a re-fit after every scene load.
class CameraFit {
public:
    static constexpr float _wideCoefficient = 1.78f;

    /// The set camera, else the one on `owner`'s object; null when there is none.
    static engine::Camera* Resolve(engine::Ref<engine::Camera>& camera, const engine::Component& owner);
    /// Calls `onLoad(previous, scene)` after every scene load until Stop.
    void Listen(std::function<void(const std::string&, const std::string&)> onLoad);
    void Stop();

private:
    int _token = 0;
};
