/*
 * Restarts a two-step scale tween on the target.
 */
#include "game/ui/windows/PopScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PopScale(engine::Transform& target, float from, float peak) {
    constexpr float Phase = 0.3f;
    // A pop still running would fight this one over the scale; SetTarget below lets the next call
    // find it here.
    engine::Tweens::Kill(&target);
    target.SetLocalScale(engine::Vector3::One() * from);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(target, peak, Phase))
        .Append(engine::Tweens::Scale(target, 1.0f, Phase))
        .SetUpdate(engine::UpdateType::RealTime)
        .SetTarget(&target);
}
