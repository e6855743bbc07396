/*
 * Drives a fruit's reaction to its one worm being pulled. While the worm is dragged, Update leans
 * the node each frame and starts the stretch once. When the drag ends, or OnDetouch reports the
 * worm free, Push restores the rotation and scale and adds a punch. Push sets _anim, which nothing
 * here clears, so later pulls are ignored.
 */
#include "game/actors/GameSceneWormFruitWormInteraction.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/GameSceneWormFruit.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/utils/Utils.h"

void GameSceneWormFruitWormInteraction::Start() {
    engine::Transform& node = GetTransform();
    _startRotate = node.LocalEulerAngles();
    _startScale = node.LocalScale().x;
    _startPlace = node.Position();
    if (GameSceneWormFruit* fruit = _fruit.Get())
        _listener = fruit->OnDetouchEvent.AddListener([this](engine::Vector3 d) { OnDetouch(d); });
}

void GameSceneWormFruitWormInteraction::OnDestroy() {
    if (GameSceneWormFruit* fruit = _fruit.Get()) fruit->OnDetouchEvent.RemoveListener(_listener);
}

void GameSceneWormFruitWormInteraction::Update() {
    const GameSceneWormFruit* fruit = _fruit.Get();
    if (_anim || !fruit || fruit->Worms().size() > 1) return;
    // Set only for a fruit with at most one worm, so OnDetouch does no punch on fruits with more.
    _canAnim = true;
    for (const auto& entry : fruit->Worms()) {
        const GameSceneWorm* worm = entry.Get();
        if (!worm || !worm->IsDrag() || worm->IsDetached()) continue;
        _drag = true;
        // Lean comes before the tweens because it refreshes DragDir, which the move's target uses.
        Lean(*worm);
        if (!_startDrag) {
            _startDrag = true;
            engine::Transform& node = GetTransform();
            engine::Tweens::Scale(node, engine::Vector3{0.7f, 1.3f, 1} * _startScale, 0.5f);
            engine::Tweens::Move(node, _startPlace + DragDir, 0.3f);
        }
        return;
    }
    if (_drag) {
        _startDrag = false;
        _drag = false;
        _anim = true;
        _rotatePercent = 0;
        Push(false);
    }
}

void GameSceneWormFruitWormInteraction::Lean(const GameSceneWorm& worm) {
    // The lean grows by 2 per second, so it is complete after half a second of pulling.
    _rotatePercent = std::clamp(_rotatePercent + 2 * engine::Time::DeltaTime(), 0.0f, 1.0f);
    DragDir = worm.PushDirection();
    engine::Transform& node = GetTransform();
    Utils::RotateReverseZ(node, node.Position() + DragDir, _rotatePercent);
}

void GameSceneWormFruitWormInteraction::OnDetouch(engine::Vector3 direction) {
    DragDir = direction;
    if (!_anim && _canAnim) Push(true);
}

void GameSceneWormFruitWormInteraction::Push(bool detached) {
    _anim = true;
    engine::Transform& node = GetTransform();
    engine::Tweens::LocalRotate(node, _startRotate, 0.5f);
    engine::Tweens::Scale(node, _startScale, 0.5f);
    // The punch goes against the pull: a DragDir of (0, 1, 0) gives (0, -5, 0) for a freed worm
    // and (0, -1, 0) for one let go.
    engine::Tweens::PunchPosition(node, DragDir * -(detached ? 5.0f : 1.0f), 1, 3, 0.75f);
}
