/*
 * Runs the preset on the referenced element with no end action, and kills that element's tweens on
 * destruction.
 */
#include "game/ui/widgets/TweenerUi.h"

#include "engine/tween/Tweens.h"

void TweenerUi::Start() {
    if (_type == TweenerActivateType::Start) Activate();
}

void TweenerUi::Activate() {
    if (_data && _transform) _data->Do(*_transform.Get(), nullptr);
}

void TweenerUi::OnDestroy() {
    if (engine::Transform* element = _transform.Get()) engine::Tweens::Kill(element);
}
