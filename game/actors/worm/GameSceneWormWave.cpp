/*
 * Pushes one segment along x and flips the push at intervals until the worm is detached. Begin
 * picks the body a frame after the start, and Update does nothing until then.
 */
#include "game/actors/worm/GameSceneWormWave.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"

engine::Routine GameSceneWormWave::Begin() {
    co_await engine::NextFrame();
    _dir = engine::Random::Range(0, 100) <= 50 ? -1.0f : 1.0f;
    const GameSceneWorm* worm = _worm.Get();
    if (!worm || worm->Parts().empty()) co_return;
    const auto& parts = worm->Parts();
    // The second segment is preferred; a worm with only one is pushed at that one.
    const GameSceneWormPart* part = (parts.size() > 1 ? parts[1] : parts[0]).Get();
    _rig = part ? part->Rigid() : nullptr;
}

void GameSceneWormWave::Update() {
    const GameSceneWorm* worm = _worm.Get();
    engine::Rigidbody* rig = _rig.Get();
    if (!worm || worm->IsDetached() || !rig) return;
    rig->AddForce(engine::Vector3{-1, 0, 0} * (_power * _dir), engine::ForceMode::Acceleration);
    const float now = engine::Time::GameTime();
    // With _timer at 1, a flip at time 5.0 makes the next one due in the first frame after 6.0.
    if (_time < now) {
        _dir = -_dir;
        _time = now + _timer;
    }
}
