/*
 * Places a perspective camera by screen shape and runs its scripted moves as tweens on the same
 * transform. Init cancels those tweens before it resets the position, so a scene load always ends
 * in the fitted start placement.
 */
#include "game/core/cameras/CameraSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/tween/Tweens.h"

void CameraSystem::Init() {
    engine::Camera* camera = Camera();
    if (!camera) return;
    // Every placement starts again from the start values, dropping any scripted move.
    engine::Tweens::Kill(&GetTransform());
    camera->SetOrthographic(false);
    camera->SetFieldOfView(FieldOfView);
    GetTransform().SetPosition({startXPos, startYPos2, startZPos2});
    UpdateResolution();
}

void CameraSystem::UpdateResolution() {
    if (!Camera()) return;
    const float ratio = static_cast<float>(engine::DeviceFacts::ScreenHeight()) /
                        static_cast<float>(engine::DeviceFacts::ScreenWidth()) / _wideCoefficient;
    // Further back is more negative, so min never moves closer than the start. With start -60, a
    // 1080 by 2400 screen gives a ratio of about 1.25 and z near -74.9; a 3 by 4 screen gives
    // about -44.9, so -60 stays.
    const float z = std::min(startZPos2, startZPos2 * ratio);
    if (std::isnan(z)) return;
    GetTransform().SetPosition({GetTransform().Position().x, startYPos2, z});
}

void CameraSystem::EnableAnimation() {
    if (engine::Animator* animator = _animation.Get(); animator && _usesAnimator) animator->SetEnabled(true);
}

void CameraSystem::Move(engine::Vector3 place, float speed) {
    engine::Ref<CameraSystem> self(this);
    // The animator waits for OnStart, after the one-second delay; the Ref covers a component
    // destroyed meanwhile.
    engine::Tweens::Move(GetTransform(), place, speed).SetDelay(1).OnStart([self] {
        if (CameraSystem* live = self.Get()) live->EnableAnimation();
    });
}

void CameraSystem::Move(engine::Vector3 place, float speed, engine::Ease ease, engine::Vector3 place2, float speed2,
                        engine::Ease ease2) {
    EnableAnimation();
    engine::Ref<engine::Transform> target(&GetTransform());
    // The second move is created only when the first completes, so it starts from place, and only
    // if the transform still lives.
    engine::Tweens::Move(GetTransform(), place, speed).SetEase(ease).OnComplete([target, place2, speed2, ease2] {
        if (engine::Transform* live = target.Get()) engine::Tweens::Move(*live, place2, speed2).SetEase(ease2);
    });
}
