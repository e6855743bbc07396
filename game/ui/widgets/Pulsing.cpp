/*
 * Builds a pulse as one sequence, the swells followed by the pause, so that looping repeats both
 * together.
 */
#include "game/ui/widgets/Pulsing.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

engine::TweenHandle Pulsing::Apply(engine::Transform& element) const {
    const engine::Vector3 scale = element.LocalScale();
    // Each swell is a step up and a step down: count 2 over 0.6 seconds gives 4 steps of 0.15.
    const int steps = 2 * count;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(element, {scale.x + strength, scale.y + strength, 0},
                                          steps > 0 ? duration / static_cast<float>(steps) : duration)
                        .SetLoops(steps, engine::LoopType::Yoyo));
    sequence.AppendInterval(delay);
    sequence.SetTarget(&element);
    if (loop) sequence.SetLoops(-1, loopType);
    if (ignoreTimescale) sequence.SetUpdate(engine::UpdateType::RealTime);
    return sequence;
}
