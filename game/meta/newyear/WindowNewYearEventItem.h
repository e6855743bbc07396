#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace Core::Profile {
class NewYearEvent;
}

/// One prize of the New Year calendar: taken, ready to be won, counting down to the next
/// prize, or locked; a change since the calendar last showed plays once.
class WindowNewYearEventItem : public engine::Behaviour {
public:
    static constexpr float ShowDelay = 0.5f;

    void Init(int index);
    /// Plays the next New Year stage, when there is one.
    void OnClickPlay();
    void OnClickTake() {}
    /// Shows `target` half a second later.
    engine::Routine ShowLate(engine::GameObject* target);
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_take", _take);
        v("_time", _time);
        v("_closed", _closed);
        v("_toked", _toked);
        v("_tokedCheck", _tokedCheck);
        v("_timer", _timer);
    }

private:
    /// `from` stays for `delay` and hides as `to` swells and settles; then `after`, if any.
    void Swap(engine::GameObject* from, engine::GameObject* to, float delay, engine::GameObject* after);

    engine::Ref<engine::GameObject> _take;
    engine::Ref<engine::GameObject> _time;
    engine::Ref<engine::GameObject> _closed;
    engine::Ref<engine::GameObject> _toked;
    engine::Ref<engine::GameObject> _tokedCheck;
    engine::Ref<engine::Text> _timer;
    Core::Profile::NewYearEvent* _newYearEvent = nullptr;
    engine::TweenHandle _swap;
};
