/*
 * Plays a move as two phases, with both goals worked out up front from the element's position at
 * the call.
 */
#include "game/ui/widgets/TweenerDataPositionChange.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TweenerDataPositionChange::Do(engine::Transform& element, std::function<void()> onEnd) {
    engine::Tweens::Kill(&element);
    const engine::Vector3 start = element.LocalPosition();
    const engine::Ref<engine::Transform> target(&element);
    // Both places are offsets from the start: with the defaults, an element at y 5 goes to 7 and
    // then back to 5.
    const engine::Vector3 end = start + _endPlace;
    const float back = _endDuration;
    // Looping, the second move starts over from where the first one ended.
    PlayPhases(
        engine::Tweens::LocalMove(element, start + _startPlace, _startDuration),
        [target, end, back] {
            // Runs after the first move, when the element may be gone; an empty handle then takes
            // the tween's place.
            engine::Transform* t = target.Get();
            return t ? engine::Tweens::LocalMove(*t, end, back) : engine::TweenHandle();
        },
        engine::LoopType::Restart, std::move(onEnd));
}
