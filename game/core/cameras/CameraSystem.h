#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/core/cameras/CameraFit.h"

/// Places a perspective camera for the device's screen: on screens taller than the reference it
/// moves back so the scene keeps fitting in width, never closer. Puzzle levels use it with their
/// win moves; the home scene uses it with its own start values.
class CameraSystem : public CameraFit {
public:
    static constexpr float FieldOfView = 30;

    void SetStart(engine::Vector3 start) {
        startXPos = start.x;
        startYPos2 = start.y;
        startZPos2 = start.z;
    }

    void Init() override;
    void UpdateResolution() override;
    /// Moves to `place` over `speed` seconds, one second from now; the animator is enabled as
    /// the move starts.
    void Move(engine::Vector3 place, float speed);
    /// Two chained moves with their eases; the animator is enabled at once.
    void Move(engine::Vector3 place, float speed, engine::Ease ease, engine::Vector3 place2, float speed2,
              engine::Ease ease2);

    template <class V>
    void Fields(V& v) {
        v("_animation", _animation);
        CameraFit::Fields(v);
        v("startZPos2", startZPos2);
        v("startYPos2", startYPos2);
        v("startXPos", startXPos);
    }

protected:
    /// The home scene's camera moves without an animator.
    bool _usesAnimator = true;
    float startZPos2 = -60;
    float startYPos2 = 2.26f;
    float startXPos = -0.7f;

private:
    void EnableAnimation();

    engine::Ref<engine::Animator> _animation;
};

/// The home scene's camera: the same placement, further back by default, no animator.
class HomeCameraSystem : public CameraSystem {
public:
    HomeCameraSystem() {
        _usesAnimator = false;
        startZPos2 = -40;
        startYPos2 = 0;
        startXPos = 0;
    }
};
