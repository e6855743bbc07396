/*
 * Puts the platform's part at its starting end, then slides it between the two ends as the signal
 * changes.
 */
#include "game/mechanisms/GameScenePlatformMoving.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void GameScenePlatformMoving::Awake() {
    engine::Transform* part = _moveObject.Get();
    if (!part) {
        engine::Log::Error("Scene " + engine::Scenes::ActiveScene().Name + " Platform don't have move object ");
        return;
    }
    part->SetLocalPosition(_isActivateOnStart ? _activatePosition : _deactivatePosition);
    _isActivate = _isActivateOnStart;
    if (ExecutableBool* signal = _executable.Get()) signal->Subscribe(*this, &GameScenePlatformMoving::Activate);
}

void GameScenePlatformMoving::Activate(bool state) {
    if (state == _isActivate) return;
    _isActivate = state;
    engine::Transform* part = _moveObject.Get();
    if (!part) return;
    // Without this the old slide would keep pulling toward the other end. The new one starts from
    // wherever the part is and still takes the whole _moveTime.
    engine::Tweens::Kill(part);
    engine::Tweens::LocalMove(*part, _isActivate ? _activatePosition : _deactivatePosition, _moveTime);
}
