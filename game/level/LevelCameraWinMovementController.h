#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/level/LevelController.h"

class CameraSystem;

/// On completion the level camera glides to a designed place; the level waits a second more.
class LevelCameraWinMovementController : public LevelController {
public:
    template <class V>
    void Fields(V& v) {
        v("_place", _place);
        v("_speed", _speed);
    }

protected:
    void OnPrepareLevel(const LevelPrepareEvent& e) override;
    void OnLevelComplete(const LevelCompleteEvent& e) override;

private:
    engine::Vector3 _place;
    float _speed = 0;
    engine::Ref<CameraSystem> _camera;
};
