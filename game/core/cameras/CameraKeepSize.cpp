/*
 * Scales the orthographic size by the screen's aspect over the reference, starting from the
 * configured size.
 */
#include "game/core/cameras/CameraKeepSize.h"

#include "engine/platform/DeviceFacts.h"

void CameraKeepSize::Init() {
    engine::Camera* camera = Camera();
    if (!camera) return;
    // UpdateResolution multiplies the current size, so without this reset each scene load would
    // compound the scaling.
    camera->SetOrthographicSize(_size);
    UpdateResolution();
}

void CameraKeepSize::UpdateResolution() {
    engine::Camera* camera = Camera();
    if (!camera) return;
    // Landscape-left reads width over height; every other orientation reads height over width.
    const bool landscapeLeft = engine::DeviceFacts::Orientation() == engine::ScreenOrientation::LandscapeLeft;
    const auto width = static_cast<float>(engine::DeviceFacts::ScreenWidth());
    const auto height = static_cast<float>(engine::DeviceFacts::ScreenHeight());
    const float a = landscapeLeft ? width : height;
    const float b = landscapeLeft ? height : width;
    // A 1080 by 2400 portrait screen with size 5 gives 2400 / 1080 / 1.78 * 5, about 6.24.
    camera->SetOrthographicSize(a / b / _wideCoefficient * camera->OrthographicSize());
}
