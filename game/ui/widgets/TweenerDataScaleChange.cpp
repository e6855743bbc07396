/*
 * Plays a scale change as two phases, away from the current scale and back to it.
 */
#include "game/ui/widgets/TweenerDataScaleChange.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TweenerDataScaleChange::Do(engine::Transform& element, std::function<void()> onEnd) {
    engine::Tweens::Kill(&element);
    // This is the scale the second phase returns to, so it has to be read before the first phase
    // starts changing it.
    const engine::Vector3 start = element.LocalScale();
    const engine::Ref<engine::Transform> target(&element);
    const float back = PhaseDuration(_endDuration);
    // Looping, it swings between the squeezed and the start scale.
    PlayPhases(
        engine::Tweens::Scale(element, start * _startScale, PhaseDuration(_startDuration)),
        [target, start, back] {
            // The element is looked up again because it may have gone during the first phase.
            engine::Transform* t = target.Get();
            return t ? engine::Tweens::Scale(*t, start, back) : engine::TweenHandle();
        },
        engine::LoopType::Yoyo, std::move(onEnd));
}
