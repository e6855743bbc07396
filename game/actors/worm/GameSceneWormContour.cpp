/*
 * Copies the worm's cap transforms onto the outline's caps and sizes the outline's line from the
 * worm's width. It runs in LateUpdate and leaves everything as it was while no worm is bound.
 */
#include "game/actors/worm/GameSceneWormContour.h"

#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/GameSceneWormTail.h"

namespace {
void Follow(engine::Transform* outline, const engine::Behaviour* cap) {
    if (!outline || !cap) return;
    const engine::Transform& source = cap->GetTransform();
    outline->SetPosition(source.Position());
    outline->SetRotation(source.Rotation());
    outline->SetLocalScale(source.LocalScale());
}
}  // namespace

void GameSceneWormContour::LateUpdate() {
    const GameSceneWorm* worm = _worm.Get();
    if (!worm) return;
    Follow(_head.Get(), worm->Head());
    Follow(_tail.Get(), worm->Tail());
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        // The margin is scaled together with the worm: width 0.6, margin 0.1 and scale 2 give 1.4.
        const float width = (worm->Width() + _width) * worm->GetTransform().LossyScale().x;
        line->StartWidth = width;
        line->EndWidth = width;
    }
}
